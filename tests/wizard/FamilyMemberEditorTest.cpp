// The member editor's flips, morphs and restore on the stepped clock.
#include "wizard/FamilyTestSupport.h"

#include "wizard/Sprite3D.h"
#include "wizard/stageComponents/FamilyMember2D.h"
#include "wizard/stageComponents/FamilyMemberEditor.h"
#include "wizard/stageComponents/FamilyMemberEditorEvent.h"

using namespace wizardtest;

namespace {

class MemberEditor : public FamilyAssets
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(FamilyAssets::SetUp());
        editor.setRenderTarget(&root(), 660);
        editor.init();
        for (const QString& type : {FamilyMemberEditorEvent::UPDATE_AGE_COMPLETE,
                                    FamilyMemberEditorEvent::UPDATE_GENDER_COMPLETE,
                                    FamilyMemberEditorEvent::RESET_TO_BACKUP_MEMBER_COMPLETE})
            scope.listen(editor, type, [this](const Event& e) { notices << e.type(); });
    }
    void TearDown() override
    {
        // The editor is a member of the fixture and is destroyed only after TearDown, so its
        // figures are taken off the root here, before the base class cleans up.
        editor.reset();
        FamilyAssets::TearDown();
    }
    // Needs a member in the editor, as front() on an empty list is undefined.
    FamilyMember2D* shown() const { return editor.figures().front(); }
    // The figure that can be seen, and whether the picture of it is mirrored.
    FamilyMember2D* visibleFigure() const
    {
        // An entry may be null or hidden, so the first one that is really visible is returned.
        for (const auto& figure : editor.figures())
            if (figure && figure->isVisible())
                return figure;
        return nullptr;
    }
    // Its right side drawn left of its left side (the turn's perspective
    // makes the matrix entries no measure of that).
    static bool mirrored(const FamilyMember2D* figure)
    {
        const QRectF bounds = figure->contentBounds();
        const QPointF left = figure->mapToScene(QPointF(bounds.left(), bounds.center().y()));
        const QPointF right = figure->mapToScene(QPointF(bounds.right(), bounds.center().y()));
        // Edge-on, in the middle of the flip, both sides fall on nearly the same x. The small
        // margin keeps rounding there from counting as mirrored.
        return right.x() < left.x() - 1e-6;
    }

    FamilyMemberEditor editor;
    ListenerScope scope;
    QStringList notices;
};

TEST_F(MemberEditor, StandsAloneInTheMiddleOnTheGroundLine)
{
    editor.initWithNewMember(member("m", 6, 3));
    EXPECT_TRUE(editor.isActivated());
    EXPECT_EQ(editor.getX(), W / 2);
    EXPECT_EQ(editor.getY(), 660);
    EXPECT_NEAR(shown()->mapToScene(shown()->contentBounds().bottomLeft()).y(), 660, 1) << "feet on the ground";
    // The member came with id 3, but the editor's copy carries -1. Being new, it leaves no backup
    // to restore.
    EXPECT_EQ(editor.familyMemberDAO()->internalId, -1);
    EXPECT_FALSE(editor.existingMemberBackup().has_value());
}

TEST_F(MemberEditor, ABoyTurnsIntoAGirlInOneAndAHalfSecondsNeverMirrored)
{
    editor.initWithNewMember(member("m", 6));
    editor.updateGender("f");
    EXPECT_TRUE(editor.isFlipRunning());
    qint64 girlSeenAt = -1;
    const qint64 start = Clock::instance().now();
    // Ends at the first notice; the 3 s cap keeps a flip that never ends from hanging the test.
    while (notices.isEmpty() && Clock::instance().now() - start < 3000) {
        step(16);
        FamilyMember2D* seen = visibleFigure();
        ASSERT_NE(seen, nullptr);
        EXPECT_FALSE(mirrored(seen)) << "at " << Clock::instance().now() - start;
        if (girlSeenAt < 0 && seen->familyMemberDAO().gender == "f") {
            girlSeenAt = Clock::instance().now() - start;
            // The figures may be exchanged only at the quarter turn or later, when the picture is
            // edge-on and the change cannot be seen.
            EXPECT_GE(editor.sprite3D()->rotationY(), FamilyMemberEditor::HALF_OF_PI);
        }
    }
    // One step of tolerance: 93 steps reach 1488 ms and the 94th reaches 1504.
    EXPECT_NEAR(double(Clock::instance().now() - start), 1500, 16);
    EXPECT_NEAR(double(girlSeenAt), 750, 32) << "a quarter turn on an even in-out curve is half the time";
    EXPECT_EQ(notices, QStringList{FamilyMemberEditorEvent::UPDATE_GENDER_COMPLETE});
    EXPECT_FALSE(editor.isFlipRunning());
    ASSERT_EQ(editor.figures().size(), 1u);
    EXPECT_EQ(editor.familyMemberDAO()->gender, "f");
    // The turn is set back to 0 afterwards, so the next flip starts from the front again.
    EXPECT_DOUBLE_EQ(editor.sprite3D()->rotationY(), 0);
    EXPECT_GT(shown()->scaleX(), 0);
}

TEST_F(MemberEditor, ASecondGenderChangeRestartsTheFlipFromTheOtherGender)
{
    editor.initWithNewMember(member("m", 6));
    editor.updateGender("f");
    step(500);
    editor.updateGender("m");
    EXPECT_EQ(shown()->familyMemberDAO().gender, "f") << "the flip starts again from the girl";
    EXPECT_DOUBLE_EQ(editor.sprite3D()->rotationY(), 0);
    // The first flip would have ended 1000 ms after the second call, so silence at 1400 shows that
    // it was dropped without a notice. The new flip needs its full 1500 ms and is over at 1520.
    step(1400);
    EXPECT_TRUE(notices.isEmpty());
    step(120);
    EXPECT_EQ(notices, QStringList{FamilyMemberEditorEvent::UPDATE_GENDER_COMPLETE});
    EXPECT_EQ(editor.familyMemberDAO()->gender, "m");
}

TEST_F(MemberEditor, AgeChangesDuringAFlip)
{
    // Across a group: the flip jumps to its end, the shrink and growth start at once.
    editor.initWithNewMember(member("m", 9));
    editor.updateGender("f");
    step(300);
    // From 9 to 12 crosses from kid to teen, which needs a morph, and a morph and a flip do not
    // run together.
    editor.updateAge(12);
    EXPECT_FALSE(editor.isFlipRunning());
    EXPECT_TRUE(editor.isMorphRunning());
    EXPECT_EQ(shown()->familyMemberDAO().gender, "f");
    step(420);
    EXPECT_EQ(notices, QStringList{FamilyMemberEditorEvent::UPDATE_AGE_COMPLETE}) << "no notice for the ended flip";
    EXPECT_EQ(editor.familyMemberDAO()->age, 12);
    EXPECT_TRUE(shown()->currentlyUsedAssetId().startsWith("idle_teenGirl_"));

    // Within the group: the flip goes on and ends with the new age.
    notices.clear();
    editor.updateGender("m");
    step(300);
    // 12 and 15 are both teens, so the age is announced at once and the flip keeps its time: 300 +
    // 1250 ms passes its end at 1500.
    editor.updateAge(15);
    EXPECT_EQ(notices, QStringList{FamilyMemberEditorEvent::UPDATE_AGE_COMPLETE});
    EXPECT_TRUE(editor.isFlipRunning());
    step(1250);
    EXPECT_EQ(notices.last(), FamilyMemberEditorEvent::UPDATE_GENDER_COMPLETE);
    EXPECT_EQ(editor.familyMemberDAO()->age, 15);
    EXPECT_EQ(editor.familyMemberDAO()->gender, "m");
}

TEST_F(MemberEditor, AGenderChangeDuringAMorphShowsTheNewAgeAndFlipsFromIt)
{
    editor.initWithNewMember(member("f", 10));
    editor.updateAge(11);
    step(100);
    editor.updateGender("m");
    EXPECT_FALSE(editor.isMorphRunning());
    EXPECT_TRUE(editor.isFlipRunning());
    EXPECT_EQ(shown()->familyMemberDAO().age, 11);
    // The old gender is still shown, since the flip has just begun, but already in the picture of
    // the new age group.
    EXPECT_TRUE(shown()->currentlyUsedAssetId().startsWith("idle_teenGirl_"));
    EXPECT_DOUBLE_EQ(shown()->scaleY(), 1) << "shown whole at once";
}

TEST_F(MemberEditor, OnlyAChangeOfAgeGroupChangesThePicture)
{
    editor.initWithNewMember(member("m", 3));
    FamilyMember2D* kid = shown();
    editor.updateAge(9);
    EXPECT_EQ(notices, QStringList{FamilyMemberEditorEvent::UPDATE_AGE_COMPLETE});
    // The same figure object stays: 3 and 9 share a group, so only its data changes.
    EXPECT_EQ(shown(), kid);
    EXPECT_FALSE(editor.isMorphRunning());

    notices.clear();
    editor.updateAge(10);
    editor.updateAge(11);
    // The change to 10 stays within the group and is announced at once. Its notice has to go, or
    // the wait below would end before the morph does.
    notices.clear();
    ASSERT_TRUE(editor.isMorphRunning());
    const qint64 start = Clock::instance().now();
    step(240);
    EXPECT_LT(shown()->scaleY(), 0.2) << "the kid shrinks away";
    ASSERT_TRUE(runUntil([&] { return !notices.isEmpty(); }, 1000));
    EXPECT_NEAR(double(Clock::instance().now() - start), 400, 20);
    EXPECT_TRUE(shown()->currentlyUsedAssetId().startsWith("idle_teenBoy_"));
    EXPECT_DOUBLE_EQ(shown()->scaleY(), 1);
}

// The confirm and the restore wait on the morph flag, so a change within the
// target's group must neither clear it nor announce an end while it grows.
TEST_F(MemberEditor, TheMorphFlagStaysSetWhileTheShrinkOrTheGrowthRuns)
{
    editor.initWithNewMember(member("m", 10));
    editor.updateAge(11);
    for (const qint64 at : {100, 300}) { // in the shrink, then in the growth
        // The second pass steps only the missing 200 ms, so the two changes fall at 100 and 300 ms
        // after the morph began.
        step(at - (at == 300 ? 100 : 0));
        editor.updateAge(at == 100 ? 12 : 13);
        EXPECT_TRUE(editor.isMorphRunning()) << at;
        EXPECT_TRUE(notices.isEmpty()) << at;
    }
    int ready = 0;
    editor.cancelEdit([&] { ++ready; });
    // 300 + 90 ms is just short of the morph's 400, so the callback must still be held back; the
    // next 30 ms carry it past the end.
    step(90);
    EXPECT_EQ(ready, 0);
    step(30);
    EXPECT_EQ(notices, QStringList{FamilyMemberEditorEvent::UPDATE_AGE_COMPLETE});
    EXPECT_EQ(ready, 1);
    // The last age given during the morph wins, although the morph was started for 11.
    EXPECT_EQ(editor.familyMemberDAO()->age, 13);
}

TEST_F(MemberEditor, CancellingAnEditPlaysTheChangesBack)
{
    const FamilyMemberDAO before = member("f", 8, 2);
    editor.initWithExistingMember(before);
    EXPECT_EQ(editor.existingMemberBackup()->internalId, 2);
    EXPECT_EQ(editor.familyMemberDAO()->internalId, -1);

    // With no difference from the backup there is nothing to play, so the notice comes inside the
    // call.
    editor.resetToBackupMember();
    EXPECT_EQ(notices, QStringList{FamilyMemberEditorEvent::RESET_TO_BACKUP_MEMBER_COMPLETE}) << "nothing changed";

    notices.clear();
    editor.updateGender("m");
    step(1600);
    editor.updateAge(14);
    step(500);
    notices.clear();
    editor.resetToBackupMember();
    ASSERT_TRUE(runUntil([&] { return notices.contains(FamilyMemberEditorEvent::RESET_TO_BACKUP_MEMBER_COMPLETE); }, 4000));
    // The restore runs one change after the other, gender first and then age, about 1.9 s in all,
    // and reports its own end last.
    EXPECT_EQ(notices, (QStringList{FamilyMemberEditorEvent::UPDATE_GENDER_COMPLETE, FamilyMemberEditorEvent::UPDATE_AGE_COMPLETE,
                                    FamilyMemberEditorEvent::RESET_TO_BACKUP_MEMBER_COMPLETE}));
    EXPECT_EQ(editor.familyMemberDAO()->gender, "f");
    EXPECT_EQ(editor.familyMemberDAO()->age, 8);
    EXPECT_TRUE(shown()->currentlyUsedAssetId().startsWith("idle_kidGirl_"));
}

TEST_F(MemberEditor, TheRestoreWaitsForARunningFlip)
{
    editor.initWithExistingMember(member("f", 40, 1));
    editor.updateGender("m");
    step(200);
    editor.resetToBackupMember();
    // 1300 ms of the first flip remain and the flip back takes 1500, so the restore needs about
    // 2.8 s.
    ASSERT_TRUE(runUntil([&] { return notices.contains(FamilyMemberEditorEvent::RESET_TO_BACKUP_MEMBER_COMPLETE); }, 5000));
    EXPECT_EQ(notices.count(FamilyMemberEditorEvent::UPDATE_GENDER_COMPLETE), 2) << "the flip, then the flip back";
    EXPECT_EQ(editor.familyMemberDAO()->gender, "f");
}

TEST_F(MemberEditor, TheClockStandsStillOnceReset)
{
    editor.initWithNewMember(member("m", 6));
    editor.updateGender("f");
    step(100);
    editor.reset();
    EXPECT_FALSE(editor.isActivated());
    EXPECT_EQ(root().numChildren(), 0);
    // Well past the 1400 ms the flip had left, so an animation still running after the reset would
    // have sent its notice.
    step(2000);
    EXPECT_TRUE(notices.isEmpty());
    editor.reset(); // twice is harmless
    // An editor that was never initialised or given a render target must also accept a reset.
    FamilyMemberEditor never;
    never.reset();
}

} // namespace
