// The family's figures on the generated package: clips by age group and
// gender, the idle rhythm, the edit button, the path moves and the order.
#include "wizard/FamilyTestSupport.h"

#include "platform/PointerEvent.h"
#include "support/PaintedItem.h"
#include "shell/ApplicationError.h"
#include "wizard/gui/ButtonExtd.h"
#include "wizard/stageComponents/FamilyMember2D.h"
#include "wizard/stageComponents/FamilyMember2DEvent.h"
#include "wizard/stageComponents/FamilyMemberMotion.h"
#include "wizard/stageComponents/FamilyMemberSpriteAnim.h"

#include <cmath>

using namespace wizardtest;

namespace {

// The root owns every figure added here, so the raw pointers the tests hold stay good until a
// figure is taken out of the root or TearDown resets it.
class FamilyFigures : public FamilyAssets
{
protected:
    // Each new figure lands on top of the earlier ones, which the order tests rely on. With frame
    // 0 and an empty `clip` the figure picks its own clip.
    FamilyMember2D* add(const FamilyMemberDAO& m, int startFrame = 0, const QString& clip = {}, bool button = true)
    {
        return root().addChild(std::make_unique<FamilyMember2D>(m, startFrame, clip, button));
    }
};

TEST_F(FamilyFigures, ClipsFollowTheAgeGroupAndTheGender)
{
    // The ages sit on both sides of each limit: 1.99 and 2, 10.99 and 11, 29.99 and 30. A limit
    // belongs to the older group, so a child of exactly 2 is already a kid.
    const struct
    {
        const char* gender;
        double age;
        const char* prefix;
    } cases[] = {
        {"f", 1.99, "idle_baby_"},      {"m", 1.5, "idle_baby_"},       {"m", 2, "idle_kidBoy_"},
        {"f", 10.99, "idle_kidGirl_"}, {"m", 11, "idle_teenBoy_"},     {"f", 29.99, "idle_teenGirl_"},
        {"f", 30, "idle_f_partner_"},  {"m", 44, "idle_m_partner_"},
    };
    for (const auto& c : cases) {
        FamilyMember2D* figure = add(member(c.gender, c.age));
        EXPECT_TRUE(figure->currentlyUsedAssetId().startsWith(c.prefix))
            << c.gender << " " << c.age << ": " << figure->currentlyUsedAssetId().toStdString();
        EXPECT_EQ(figure->isStroller(), c.age < 2);
        figure->dispose();
    }
}

TEST_F(FamilyFigures, AnAdultStandsOnItsLowerBody)
{
    FamilyMember2D* adult = add(member("m", 40), 0, {}, false);
    FamilyMember2D* teen = add(member("m", 20), 0, {}, false);
    // The bound is 199 and not 200 because the comparison is strict: legs 200 high that start
    // exactly at the lower body's offset still pass.
    EXPECT_GT(adult->height(), Scaler::getScaledValue(FamilyMemberSpriteAnim::LOWER_BODY_Y) + 199)
        << "the 200 high legs below the clip's top 160";
    EXPECT_LE(teen->height(), 300);
}

TEST_F(FamilyFigures, AGivenStartFrameContinuesThatClipOnceThenChoosesAtRandomFromFrameZero)
{
    FamilyMember2D* kid = add(member("m", 5), 12, "idle_kidBoy_2");
    EXPECT_EQ(kid->currentlyUsedAssetId(), "idle_kidBoy_2");
    EXPECT_EQ(kid->currentFrame(), 12);
    // The timer is awaited first as running, then as stopped. The second condition alone could
    // hold before the timer had started, with the given clip still showing.
    ASSERT_TRUE(runUntil([&] { return kid->idleTimerActive(); }, 3000));
    ASSERT_TRUE(runUntil([&] { return !kid->idleTimerActive(); }, 6000));
    EXPECT_TRUE(kid->currentlyUsedAssetId().startsWith("idle_kidBoy_"));
    EXPECT_LE(kid->currentFrame(), 1);

    // A start frame needs the clip it belongs to. Frame 12 with an empty clip id throws, while
    // frame 0 with an empty id is the normal start used by the other tests.
    EXPECT_THROW(FamilyMember2D(member("m", 5), 12, {}), ApplicationError);
}

// The kid clips last 2 s, the baby's 7 s.
TEST_F(FamilyFigures, TheNextClipStartsFiveSecondsAfterTheLastOrAtTheFirstTickAfterALongerOne)
{
    // Both times count from the first clip's start. The kid's clip ends at 2000 ms and the figure
    // waits until 5000; the baby's is still running at 5000, so its next clip can start no earlier
    // than 7000.
    const struct
    {
        double age;
        qint64 expectedMs;
    } cases[] = {{5, 5000}, {1, 7000}};
    for (const auto& c : cases) {
        const qint64 start = Clock::instance().now();
        FamilyMember2D* figure = add(member("f", c.age), 0, {}, false);
        int ends = 0;
        ListenerScope scope;
        scope.listen(*figure, FamilyMember2DEvent::ANIM_COMPLETE, [&](const Event&) { ++ends; });
        // A stopped timer is not enough, since it says nothing about the first clip; the count of
        // ends keeps the wait from returning while that clip still runs.
        ASSERT_TRUE(runUntil([&] { return ends == 1 && !figure->idleTimerActive(); }, 9000));
        EXPECT_NEAR(double(Clock::instance().now() - start), double(c.expectedMs), 60) << "age " << c.age;
        figure->dispose();
    }
}

TEST_F(FamilyFigures, TheEditButtonSlidesInAfterTheRecordIdOverThirtySeconds)
{
    FamilyMember2D* figure = add(member("f", 8, 9));
    ButtonExtd* button = figure->editButton();
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isVisible());
    // Centred over the head with a gap, sliding in from one height higher.
    const QRectF body = figure->bodyBounds();
    const QSizeF size = button->size();
    const int h = int(size.height());
    const QPointF shown = QPointF(QPoint(int(std::lround(body.center().x() - size.width() / 2)),
                                         int(std::lround(body.top() - FamilyMember2D::BUTTON_GAP - size.height()))));
    const QPointF hidden = shown - QPointF(0, h);
    // The result is the time until the button is in place, in seconds: record id 9 gives a delay
    // of 9 / 30 = 0.3, and the slide takes 0.5. The button counts as visible from the call on,
    // delay included.
    EXPECT_DOUBLE_EQ(figure->showButton(), 0.3 + 0.5);
    EXPECT_TRUE(button->isVisible());
    EXPECT_TRUE(figure->editButtonShown());
    EXPECT_EQ(button->pos(), hidden);
    step(290);
    EXPECT_EQ(button->pos(), hidden) << "still waiting for its delay";
    // 290 + 520 = 810 ms, just past the 800 ms of delay and slide together.
    step(520);
    EXPECT_EQ(button->pos(), shown);
    EXPECT_EQ(figure->editButtonRect(), QRectF(shown, size));

    int edits = 0;
    FamilyMember2D* reported = nullptr;
    ListenerScope scope;
    // The listener sits on the root and not on the figure, so the notice has to bubble up. One
    // listener can then serve the whole family, with the event naming the figure.
    scope.listen(root(), FamilyMember2DEvent::ON_EDIT_BUTTON, [&](const Event& e) {
        ++edits;
        reported = e.as<FamilyMember2DEvent>()->familyMember2D();
    });
    button->dispatchEvent(PointerEvent(PointerEvent::CLICK, button->scenePos(), {}));
    EXPECT_EQ(edits, 1);
    EXPECT_EQ(reported, figure);

    // Hiding keeps the same delay and slide. `editButtonShown` turns false at the call, but the
    // button itself stays visible until the slide out has ended.
    EXPECT_DOUBLE_EQ(figure->hideButton(), 0.8);
    EXPECT_FALSE(figure->editButtonShown());
    step(810);
    EXPECT_FALSE(button->isVisible());
    // Without a button there is nothing to wait for, so the time is 0.
    EXPECT_DOUBLE_EQ(add(member("f", 8, 9), 0, {}, false)->showButton(), 0);
}

TEST_F(FamilyFigures, AStrollersButtonSitsOverItARightOfItsMiddle)
{
    FamilyMember2D* baby = add(member("m", 1, 0));
    // Both rectangles are read after the pivot is set, so that they share the same coordinates.
    baby->alignPivotBottomCenter();
    const QRectF body = baby->bodyBounds();
    // This is the button's resting place, available before it has been shown. The last check
    // compares it with where the button really ends; record id 0 means no delay, so 520 ms cover
    // the slide.
    const QRectF button = baby->editButtonRect();
    EXPECT_NEAR(button.center().x(), body.center().x() + FamilyMember2D::STROLLER_BUTTON_X, 1);
    EXPECT_NEAR(button.bottom(), body.top() - FamilyMember2D::BUTTON_GAP, 1);
    baby->showButton();
    step(520);
    EXPECT_EQ(baby->mapRectFromItem(baby->editButton(), QRectF(QPointF(), baby->editButton()->size())), button);
}

// The body is where the figure draws: every pixel of every idle pose, the
// adult's lower body included, falls inside it, and it reaches the feet.
TEST_F(FamilyFigures, TheBodyHoldsEveryPixelOfEveryPose)
{
    for (const auto& [gender, age] : {std::pair{"f", 45.0}, {"m", 40.0}, {"f", 15.0}, {"m", 7.0}, {"f", 0.5}}) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(gender).arg(age).toStdString());
        FamilyMember2D* figure = add(member(gender, age), 0, {}, false);
        figure->alignPivotBottomCenter();
        figure->setPos(W / 2, H - 20);
        const QRectF body = figure->mapRectToScene(figure->bodyBounds());
        EXPECT_NEAR(body.bottom(), H - 20, 2) << "the feet are at the figure's origin";
        // Thirty pictures 300 ms apart span 9 s, long enough to include the start of the second
        // clip for the kid (5 s) and the baby (7 s). The body is measured once, before the loop,
        // and has to hold for all of them.
        for (int clip = 0; clip < 30; ++clip) {
            const QImage frame = renderedScene(stage, QSize(W, H), Qt::transparent);
            // The area where drawing is allowed: the body rounded outwards to whole pixels, plus
            // one pixel on each side for smoothed edges.
            const QRect outside = body.toAlignedRect().adjusted(-1, -1, 1, 1);
            for (int y = 0; y < H; y += 2) {
                const auto* row = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
                for (int x = 0; x < W; x += 2)
                    if (qAlpha(row[x]) != 0 && !outside.contains(x, y))
                        FAIL() << "drawn at " << x << "," << y;
            }
            step(300);
        }
        figure->dispose();
        // Taking the figure out and deleting it leaves the stage empty, so the next figure's
        // pictures contain no pixels of this one.
        root().takeChild(figure).reset();
    }
}

TEST_F(FamilyFigures, YoungestStandInFrontAfterTheSort)
{
    FamilyMember2D* partner = add(member("f", 40));
    FamilyMember2D* kid = add(member("m", 7));
    FamilyMember2D* baby = add(member("f", 1));
    DisplayObject* other = root().addChild(std::make_unique<DisplayObject>());
    const FamilyMemberMotion::Figures ascending = {baby, kid, partner};
    // The list runs from youngest to oldest, the child order the other way: the oldest gets index
    // 0 and is drawn first, behind the rest.
    FamilyMemberMotion::zSortDesc(root(), ascending);
    EXPECT_EQ(root().getChildIndex(partner), 0);
    EXPECT_EQ(root().getChildIndex(kid), 1);
    EXPECT_EQ(root().getChildIndex(baby), 2);
    EXPECT_EQ(root().getChildIndex(other), 3) << "what is not in the list stays above";

    FamilyMemberMotion motion;
    const MembersCountDAO counts = FamilyMemberMotion::getCountMembersAndStrollers(ascending);
    EXPECT_EQ(counts.strollers, 1);
    EXPECT_EQ(counts.others, 2);
    const HorizontalDistributedCoords& centre = motion.getEvenDistributedXCoordinates(ascending, 800, 80);
    // Two figures 80 apart around 800 stand at 800 - 40 and 800 + 40. This must be checked before
    // the next layout call, which writes into the same record.
    EXPECT_EQ(centre.vecOthersPos, (std::vector<int>{760, 840}));
    const HorizontalDistributedCoords& back = motion.getEvenRightAlignedXCoordinates(ascending, 1040, 80, 0.6);
    EXPECT_EQ(&back, &centre) << "one record, overwritten by every layout";
    // The distance shrinks with the scale: 80 * 0.6 = 48. The first figure stands half of that
    // inside the right edge, 1040 - 24 = 1016, and the next one 48 further left.
    EXPECT_EQ(back.vecOthersPos, (std::vector<int>{1016, 968}));
}

TEST_F(FamilyFigures, FrontToBackGoesBehindOnlyOnceAboveTheLine)
{
    FamilyMember2D* other = add(member("m", 40));
    FamilyMember2D* walker = add(member("f", 1));
    // Stage y grows downwards, so all three points, at 680 to 700, lie below the line at 660.
    const std::vector<QPoint> low = {{500, 700}, {550, 690}, {600, 680}};
    int done = 0;
    // The returned time is the walk alone, without the delay of 0.2. The 1216 ms stepped next are
    // delay, walk and one frame.
    EXPECT_DOUBLE_EQ(walker->moveAlongPathFront2Back(low, 1, 0.2, 660, 0.6, [&] { ++done; }), 1);
    step(1216);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(walker->pos(), QPointF(500, 700)) << "it walks from the last point to the first";
    EXPECT_DOUBLE_EQ(walker->scaleX(), 0.6);
    EXPECT_GT(root().getChildIndex(walker), root().getChildIndex(other)) << "never above the line: order kept";

    // Walked from its last point, this path climbs from 680 to 600 and crosses 660 on the way,
    // which sends the walker to the bottom of the order.
    const std::vector<QPoint> rising = {{500, 600}, {550, 650}, {600, 680}};
    walker->moveAlongPathFront2Back(rising, 1, 0, 660, 0.6, [&] { ++done; });
    step(1016);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(root().getChildIndex(walker), 0);
}

TEST_F(FamilyFigures, BackToFrontSwapsOnItsFirstUpdateBelowTheLine)
{
    FamilyMember2D* walker = add(member("f", 1, 4));
    for (int i = 0; i < 3; ++i)
        add(member("m", 40 + i));
    walker->setUniformScale(0.6);
    int swappedWith = -1;
    int done = 0;
    const std::vector<QPoint> path = {{500, 690}, {550, 680}, {600, 670}};
    walker->moveAlongPathBack2Front(path, 0.5, 0.1, 660, 99, [&](int arg) { swappedWith = arg; }, 7, [&] { ++done; });
    EXPECT_EQ(root().getChildIndex(walker), 0) << "sent to the bottom at once";
    // The 100 ms delay plus one frame, enough for the first update. The walker is below 660 there,
    // so the swap happens at once and its callback receives the 7 passed in.
    step(116);
    EXPECT_EQ(swappedWith, 7);
    EXPECT_EQ(root().getChildIndex(walker), root().numChildren() - 1) << "an index past the top: on top";
    step(500);
    EXPECT_EQ(done, 1);
    EXPECT_DOUBLE_EQ(walker->scaleX(), 1);
}

} // namespace
