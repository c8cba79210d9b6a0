// The family editor's flows on the generated package and the stepped clock:
// walk-in, add, edit, cancel, delete and the walk-off.
#include "wizard/FamilyTestSupport.h"

#include "platform/PointerEvent.h"
#include "services/FamilyDAO.h"
#include "wizard/PolaroidManager.h"
#include "wizard/gui/ButtonExtd.h"
#include "wizard/stageComponents/FamilyEditor.h"
#include "wizard/stageComponents/FamilyEditorEvent.h"
#include "wizard/stageComponents/FamilyMember2D.h"

#include <cmath>
#include <string>

using namespace wizardtest;

namespace {

// Drives a FamilyEditor through its states and checks the notices it sends, the family record it
// writes and the figures it stands up against one another. A flow hands the record over with
// updateData, calls setState and then steps the clock until a notice arrives. The record is shared
// with the editor, so the tests read its changes straight from stageRecord. Notices collect in one
// list in the order sent, and an old entry satisfies a wait, so the list has to be cleared before
// waiting for a notice that has come before.
const QStringList NOTICES = {FamilyEditorEvent::INIT_STATE_READY,
                             FamilyEditorEvent::FADE_OUT_STATE_READY,
                             FamilyEditorEvent::EDIT_STATE_FINISHED_ANIM_STARTED,
                             FamilyEditorEvent::ON_FAMILY_MEMBER_EDIT_BUTTON_TOUCHED,
                             FamilyEditorEvent::EDIT_EXISTING_MEMBER_STATE_READY,
                             FamilyEditorEvent::EDIT_EXISTING_MEMBER_CANCELED,
                             FamilyEditorEvent::ON_START_ANIM_EDIT_CANCEL,
                             FamilyEditorEvent::DATA_UPDATED};

// The root owns the editor and the fixture holds a plain pointer to it, which goes stale once the
// editor is taken off the root and destroyed.
class FamilyFlows : public FamilyAssets
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(FamilyAssets::SetUp());
        stageRecord->stageIdStr = "01_intro";
        stageRecord->characterIdStr = "m40";
        editor = root().addChild(std::make_unique<FamilyEditor>());
        // Listening starts before the first setState because some notices, such as the ready
        // notice of an empty family, are sent inside that call.
        for (const QString& type : NOTICES)
            scope.listen(*editor, type, [this](const Event& e) { notices << e.type(); });
    }
    void TearDown() override
    {
        if (editor) // null when the atlases did not load in time
            editor->dispose();
        PolaroidManager::dispose();
        FamilyAssets::TearDown();
    }
    // Walks in this family (ages; a negative age a partner of that age) and waits until it stands.
    void walkIn(std::initializer_list<double> ages)
    {
        stageRecord->familyDAO->vecFamilyMembers.clear();
        // Sexes alternate by position, starting with female: {-40, 9, 1} gives a female partner of
        // 40, a boy of 9 and a girl of 1. Tests that expect a sex depend on this order.
        bool female = true;
        for (double age : ages) {
            FamilyMemberDAO m = member(female ? "f" : "m", std::abs(age));
            // An age of 0 is not negative, so a newborn is never marked as the partner.
            m.isPartner = age < 0;
            stageRecord->familyDAO->vecFamilyMembers.push_back(m);
            female = !female;
        }
        editor->updateData(stageRecord);
        editor->setState(FamilyEditor::STATE_INIT);
        // A failed assertion here ends this helper, not the test that called it, unless the call
        // is wrapped in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(waitFor(FamilyEditorEvent::INIT_STATE_READY));
        // Drops the walk-in's own ready notice, so that a later wait for INIT_STATE_READY sees the
        // return after an edit.
        notices.clear();
    }
    // Succeeds at once when the notice is already in the list; otherwise it runs for at most
    // maxMs.
    bool waitFor(const QString& notice, qint64 maxMs = 10000)
    {
        return runUntil([&] { return notices.contains(notice); }, maxMs);
    }
    std::vector<double> recordAges() const
    {
        std::vector<double> ages;
        for (const FamilyMemberDAO& m : stageRecord->familyDAO->vecFamilyMembers)
            ages.push_back(m.age);
        return ages;
    }
    std::vector<qint32> recordIds() const
    {
        std::vector<qint32> ids;
        for (const FamilyMemberDAO& m : stageRecord->familyDAO->vecFamilyMembers)
            ids.push_back(m.internalId);
        return ids;
    }
    std::vector<qint32> figureIds() const
    {
        std::vector<qint32> ids;
        for (const FamilyMember2D* f : editor->figures())
            ids.push_back(f->familyMemberDAO().internalId);
        return ids;
    }
    FamilyMember2D* figureOfAge(int age) const
    {
        // The walk-in adds a small fraction to each age, so 7.00002 has to be cut to 7 to match.
        // Among members of equal whole age the first figure is returned, and without a match the
        // result is null.
        for (FamilyMember2D* f : editor->figures())
            if (int(f->familyMemberDAO().age) == age)
                return f;
        return nullptr;
    }
    void touchEditButton(FamilyMember2D* figure)
    {
        // Sends the click straight to the button at its own scene position, with no hit test. The
        // editor then offers the figure through touchedFamilyMember2d(), which the edit tests pass
        // on to setState.
        ButtonExtd* button = figure->editButton();
        button->dispatchEvent(PointerEvent(PointerEvent::CLICK, button->scenePos(), {}));
    }

    std::shared_ptr<StageInitDAO> stageRecord = std::make_shared<StageInitDAO>();
    FamilyEditor* editor = nullptr;
    ListenerScope scope;
    QStringList notices;
};

TEST_F(FamilyFlows, AnEmptyFamilyIsReadyAtOnceInEveryFlow)
{
    editor->updateData(stageRecord);
    editor->setState(FamilyEditor::STATE_INIT);
    // Checked without stepping the clock: with nobody to walk in, the notice comes from within
    // setState. The fade-out below still has to be waited for, even with no figures.
    EXPECT_EQ(notices, QStringList{FamilyEditorEvent::INIT_STATE_READY});
    EXPECT_TRUE(editor->addPartnerAllowed());
    EXPECT_TRUE(editor->addChildAllowed());
    notices.clear();
    editor->setState(FamilyEditor::STATE_EDIT_FINISHED_CANCEL);
    EXPECT_EQ(notices, (QStringList{FamilyEditorEvent::ON_START_ANIM_EDIT_CANCEL, FamilyEditorEvent::INIT_STATE_READY}));
    notices.clear();
    // An unknown state name is ignored without a notice.
    editor->setState(QStringLiteral("STATE_UNKNOWN"));
    EXPECT_TRUE(notices.isEmpty());
    editor->setState(FamilyEditor::STATE_FADE_OUT);
    ASSERT_TRUE(waitFor(FamilyEditorEvent::FADE_OUT_STATE_READY));
    EXPECT_EQ(notices, (QStringList{FamilyEditorEvent::DATA_UPDATED, FamilyEditorEvent::FADE_OUT_STATE_READY}));
}

TEST_F(FamilyFlows, TheWalkInNumbersTheYoungestFirstAndGivesEveryAgeItsOwnFraction)
{
    walkIn({40, 7, 7, 1});
    // The family went in as 40, 7, 7, 1, so ids rising from 0 together with the ages below show
    // that the record itself was sorted youngest first.
    EXPECT_EQ(recordIds(), (std::vector<qint32>{0, 1, 2, 3}));
    const std::vector<double> ages = recordAges();
    // The fraction is (id + 1) * 0.00001: id 0 turns 1 into 1.00001 and id 3 turns 40 into
    // 40.00004. It keeps the two members of 7 apart.
    EXPECT_NEAR(ages[0], 1.00001, 1e-9);
    EXPECT_NEAR(ages[1], 7.00002, 1e-9);
    EXPECT_NEAR(ages[2], 7.00003, 1e-9);
    EXPECT_NEAR(ages[3], 40.00004, 1e-9);
    const auto& figures = editor->figures();
    ASSERT_EQ(figures.size(), 4u);
    // Oldest standing member leftmost; the stroller under it on its own line.
    EXPECT_LT(figures[3]->x(), figures[2]->x());
    EXPECT_LT(figures[2]->x(), figures[1]->x());
    EXPECT_EQ(figures[1]->y(), 660);
    EXPECT_EQ(figures[0]->y(), 680);
    EXPECT_EQ(figures[0]->x(), figures[3]->x());
    EXPECT_TRUE(figures[3]->editButtonShown());
    // The member of 40 was not marked as partner but counts as one by age. The other three stay
    // below the limit of five, so a child may still be added.
    EXPECT_FALSE(editor->addPartnerAllowed());
    EXPECT_TRUE(editor->addChildAllowed());
}

// Neighbours stand closer than a button is wide and a stroller stands in
// front of the oldest member: whatever the family, once it stands ready every
// edit button lies clear of the others and of every figure, on the stage.
TEST_F(FamilyFlows, TheEditButtonsStandApartFromEachOtherAndTheFigures)
{
    const std::initializer_list<double> families[] = {
        {-40},
        {-40, 1},
        {-40, 15, 7, 1},
        {6, 6, 6, 6, 6},
        {-35, 6, 6, 6, 6, 6},
        {-40, 1, 1, 0.5, 0, 1.5},
        {-45, 29, 12, 11, 3, 1},
        {1, 9, 1, 9, 1},
    };
    for (const auto& ages : families) {
        std::string name;
        for (double age : ages)
            name += std::to_string(age) + " ";
        SCOPED_TRACE(name);
        ASSERT_NO_FATAL_FAILURE(walkIn(ages));
        step(1500); // every button has slid in
        const QRectF stageArea(0, 0, W, H);
        std::vector<QRectF> bodies, buttons;
        for (const FamilyMember2D* figure : editor->figures()) {
            ASSERT_TRUE(figure->editButtonShown());
            const ButtonExtd* button = figure->editButton();
            // Figure and button each have their own coordinates, so both rectangles are mapped to
            // the scene before they are compared.
            bodies.push_back(figure->mapRectToScene(figure->bodyBounds()));
            buttons.push_back(button->mapRectToScene(QRectF(QPointF(), button->size())));
            EXPECT_TRUE(stageArea.contains(buttons.back())) << "off the stage";
        }
        ASSERT_EQ(buttons.size(), ages.size());
        // Both lists are filled in the same pass, so index i is one member in each. A button is
        // tested against its own figure too, and skips only itself among the buttons.
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            for (std::size_t j = 0; j < buttons.size(); ++j) {
                EXPECT_FALSE(buttons[i].intersects(bodies[j])) << "button " << i << " over figure " << j;
                if (j != i) {
                    EXPECT_FALSE(buttons[i].intersects(buttons[j])) << "buttons " << i << " and " << j;
                }
            }
            // Near its own figure: within a button's width of the head, above it.
            EXPECT_LE(buttons[i].bottom(), bodies[i].top());
            // The sideways allowance grows with the button: one 60 wide may sit up to 110 from the
            // middle of its figure.
            EXPECT_LT(std::abs(buttons[i].center().x() - bodies[i].center().x()), 1.5 * buttons[i].width() + 20);
        }
        // Every family gets a fresh editor. The old one is disposed while still on the root, then
        // taken off and destroyed, and its replacement needs its own listeners because the earlier
        // ones were attached to the old object.
        editor->dispose();
        root().takeChild(editor).reset();
        editor = root().addChild(std::make_unique<FamilyEditor>());
        for (const QString& type : NOTICES)
            scope.listen(*editor, type, [this](const Event& e) { notices << e.type(); });
    }
}

// The rules follow from the record alone, so updateData is enough and no state is entered. In the
// first case the partner of 40 is set aside and five children remain, which closes both ways;
// without the partner, the same five close only the child's.
TEST_F(FamilyFlows, TheAddRules)
{
    const struct
    {
        std::initializer_list<double> ages;
        bool partner, child;
    } cases[] = {
        {{-40, 3, 5, 7, 9, 11}, false, false},
        {{-35, 3}, false, true},
        {{3, 5, 7, 9, 11}, true, false},
        {{-25, 3, 5, 7, 9}, false, true}, // a partner of 25 is the partner
    };
    for (const auto& c : cases) {
        FamilyDAO family;
        for (double age : c.ages) {
            FamilyMemberDAO m = member("f", std::abs(age));
            m.isPartner = age < 0;
            family.vecFamilyMembers.push_back(m);
        }
        *stageRecord->familyDAO = family;
        // The record's contents were overwritten in place, so the editor has to be given it again
        // before it is asked.
        editor->updateData(stageRecord);
        EXPECT_EQ(editor->addPartnerAllowed(), c.partner);
        EXPECT_EQ(editor->addChildAllowed(), c.child);
        EXPECT_EQ(editor->addMemberAllowed(), c.partner || c.child);
    }
}

TEST_F(FamilyFlows, TheDefaultPartnerIsOfTheOtherSexAndTheCharactersAge)
{
    const struct
    {
        const char* character;
        const char* gender;
        double age;
    } cases[] = {{"m40", "f", 40}, {"f50", "m", 50}};
    for (const auto& c : cases) {
        stageRecord->characterIdStr = c.character;
        // The character's id is changed first and handed over here, since the partner proposed by
        // the next state is derived from it: "m40" leads to a woman of 40, "f50" to a man of 50.
        editor->updateData(stageRecord);
        editor->setState(FamilyEditor::STATE_ADD_PARTNER);
        const std::optional<FamilyMemberDAO> partner = editor->getFamilyMemberDAOfromFamilyMemberEditor();
        ASSERT_TRUE(partner);
        EXPECT_EQ(partner->gender, c.gender);
        EXPECT_EQ(partner->age, c.age);
        EXPECT_TRUE(partner->isPartner);
        // A member held in the member editor has no number in the family yet, which -1 stands for.
        EXPECT_EQ(partner->internalId, -1);
        editor->setState(FamilyEditor::STATE_EDIT_FINISHED_CANCEL);
        ASSERT_TRUE(waitFor(FamilyEditorEvent::INIT_STATE_READY));
        // Without this the second case would find the first case's ready notice and not wait for
        // its own return.
        notices.clear();
    }
}

TEST_F(FamilyFlows, AddingAChildTakesItIntoTheFamilyAndRenumbers)
{
    walkIn({-35, 6});
    editor->setState(FamilyEditor::STATE_ADD_MEMBER);
    step(1000);
    EXPECT_DOUBLE_EQ(figureOfAge(35)->scaleX(), 0.6) << "in the back row";
    EXPECT_EQ(figureOfAge(35)->y(), 600);
    editor->setState(FamilyEditor::STATE_ADD_CHILD);
    editor->childGenderChanged("m");
    // Outlasts the 1.5 s flip, so the age change that follows does not cut it short.
    step(1600);
    editor->childAgeChanged(3);
    step(500);
    editor->setState(FamilyEditor::STATE_EDIT_FINISHED_CONFIRMED);
    ASSERT_TRUE(waitFor(FamilyEditorEvent::INIT_STATE_READY, 20000));
    // DATA_UPDATED comes first: the record already holds the new child when the return animation
    // starts.
    EXPECT_EQ(notices, (QStringList{FamilyEditorEvent::DATA_UPDATED, FamilyEditorEvent::EDIT_STATE_FINISHED_ANIM_STARTED,
                                    FamilyEditorEvent::INIT_STATE_READY}));
    ASSERT_EQ(stageRecord->familyDAO->vecFamilyMembers.size(), 3u);
    // The child of 3 is younger than the 6 and the 35, so sorting puts it at the front.
    const FamilyMemberDAO& added = stageRecord->familyDAO->vecFamilyMembers.front();
    EXPECT_EQ(added.gender, "m");
    EXPECT_EQ(int(added.age), 3);
    EXPECT_FALSE(editor->memberEditor().isActivated());
    // Here the figures' ids fall from the youngest to the oldest, whereas the walk-in test expects
    // the record's ids to rise.
    EXPECT_EQ(figureIds(), (std::vector<qint32>{2, 1, 0})) << "youngest n-1 down to the oldest 0";
    for (FamilyMember2D* f : editor->figures())
        EXPECT_DOUBLE_EQ(f->scaleX(), 1);
}

TEST_F(FamilyFlows, AnEditedMemberLeavesItsSlotEmptyAndACancelBringsItBackExactly)
{
    walkIn({-40, 9, 1});
    // Taken after the walk-in, so it carries the fraction: 9 is the second youngest of three and
    // became about 9.00002.
    const double exactAge = figureOfAge(9)->familyMemberDAO().age;
    touchEditButton(figureOfAge(9));
    EXPECT_EQ(notices, QStringList{FamilyEditorEvent::ON_FAMILY_MEMBER_EDIT_BUTTON_TOUCHED});
    editor->setState(FamilyEditor::STATE_EDIT_EXISTING_MEMBER, editor->touchedFamilyMember2d());
    ASSERT_TRUE(waitFor(FamilyEditorEvent::EDIT_EXISTING_MEMBER_STATE_READY));
    EXPECT_EQ(editor->figures().size(), 2u) << "the member went into the member editor";
    EXPECT_EQ(editor->getFamilyMemberDAOfromFamilyMemberEditor()->internalId, -1);
    step(1500);
    EXPECT_EQ(figureOfAge(40)->y(), 600);

    // Neither change gets time to play out, so the cancel arrives while the member editor is still
    // animating and the restore has to cope with that.
    editor->childGenderChanged("f");
    editor->childAgeChanged(14);
    notices.clear();
    editor->setState(FamilyEditor::STATE_EDIT_FINISHED_CANCEL);
    ASSERT_TRUE(waitFor(FamilyEditorEvent::INIT_STATE_READY, 20000));
    // DATA_UPDATED is sent on a cancel as well, because the member taken out for the edit goes
    // back into the family.
    EXPECT_EQ(notices, (QStringList{FamilyEditorEvent::EDIT_EXISTING_MEMBER_CANCELED, FamilyEditorEvent::DATA_UPDATED,
                                    FamilyEditorEvent::EDIT_STATE_FINISHED_ANIM_STARTED,
                                    FamilyEditorEvent::INIT_STATE_READY}));
    FamilyMember2D* back = figureOfAge(9);
    ASSERT_NE(back, nullptr);
    // Compared for exact equality, so an age rebuilt from its whole years would fail.
    EXPECT_EQ(back->familyMemberDAO().age, exactAge) << "fraction included";
    EXPECT_EQ(back->familyMemberDAO().gender, "m");
    EXPECT_EQ(recordAges()[1], exactAge);
    EXPECT_EQ(back->y(), 660);
}

// At 25 the age alone does not make a partner; that starts at 30. Only the isPartner flag can
// carry the role through the edit, so losing it on the way would turn the partner into a child.
TEST_F(FamilyFlows, ARecordPartnerOfTwentyFiveStaysThePartnerThroughAnEdit)
{
    walkIn({-25, 4});
    FamilyMember2D* partner = figureOfAge(25);
    ASSERT_NE(partner, nullptr);
    EXPECT_TRUE(partner->currentlyUsedAssetId().startsWith("idle_f_partner_")) << "shown as the partner";
    EXPECT_FALSE(editor->addPartnerAllowed());
    touchEditButton(partner);
    editor->setState(FamilyEditor::STATE_EDIT_EXISTING_MEMBER, editor->touchedFamilyMember2d());
    ASSERT_TRUE(waitFor(FamilyEditorEvent::EDIT_EXISTING_MEMBER_STATE_READY));
    editor->setState(FamilyEditor::STATE_EDIT_FINISHED_CONFIRMED);
    ASSERT_TRUE(waitFor(FamilyEditorEvent::INIT_STATE_READY, 20000));
    const auto& family = stageRecord->familyDAO->vecFamilyMembers;
    ASSERT_EQ(family.size(), 2u);
    EXPECT_TRUE(family.back().isPartner);
    EXPECT_EQ(int(family.back().age), 25);
    EXPECT_FALSE(editor->addPartnerAllowed());
}

TEST_F(FamilyFlows, ADeleteDropsTheMemberBeforeTheReturn)
{
    walkIn({-40, 9, 1});
    touchEditButton(figureOfAge(1));
    editor->setState(FamilyEditor::STATE_EDIT_EXISTING_MEMBER, editor->touchedFamilyMember2d());
    ASSERT_TRUE(waitFor(FamilyEditorEvent::EDIT_EXISTING_MEMBER_STATE_READY));
    notices.clear();
    std::vector<double> atUpdate;
    // Copies the ages at the moment of the notice, which shows that the member is already gone
    // from the record when listeners hear of it.
    scope.listen(*editor, FamilyEditorEvent::DATA_UPDATED, [&](const Event&) { atUpdate = recordAges(); });
    editor->deleteMember();
    // Read without stepping the clock, so the notice must be sent inside deleteMember.
    EXPECT_EQ(atUpdate.size(), 2u);
    ASSERT_TRUE(waitFor(FamilyEditorEvent::INIT_STATE_READY));
    EXPECT_EQ(notices, (QStringList{FamilyEditorEvent::DATA_UPDATED, FamilyEditorEvent::EDIT_STATE_FINISHED_ANIM_STARTED,
                                    FamilyEditorEvent::INIT_STATE_READY}));
    EXPECT_EQ(figureIds(), (std::vector<qint32>{1, 0}));
}

TEST_F(FamilyFlows, TheFamilyWalksOffAfterThePhoto)
{
    walkIn({-40, 9});
    editor->setState(FamilyEditor::STATE_FADE_OUT);
    ASSERT_TRUE(waitFor(FamilyEditorEvent::DATA_UPDATED));
    // DATA_UPDATED marks the start of the photo, so the time is taken here and not at setState.
    const qint64 photo = Clock::instance().now();
    ASSERT_TRUE(waitFor(FamilyEditorEvent::FADE_OUT_STATE_READY));
    // The photo lasts 2.75 s; the last of two figures leaves after 0.15 + 0.1 s and walks 1 s.
    EXPECT_NEAR(double(Clock::instance().now() - photo), 2750 + 1250, 40);
    // The family leaves to the right: every figure ends at or beyond the stage's right edge.
    for (FamilyMember2D* f : editor->figures())
        EXPECT_GE(f->x(), W);
}

} // namespace
