// The video overview in a window: the panel first, then the three boxes,
// which start their videos on the player; the layout on the background.
#include "shell/ShellHarness.h"

#include "content/DecisionBox.h"
#include "content/TestClips.h"
#include "content/VideoModel.h"
#include "content/VideoOverviewView.h"
#include "content/VideoPlayerView.h"
#include "platform/StageView.h"
#include "shell/ApplicationEvent.h"
#include "shell/NavigationEvent.h"
#include "shell/VideoClipEvent.h"
#include "support/WindowPointer.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

using N = NavigationEvent;

// Shows the screens in a real window, so taps arrive through the window's pointer handling, while
// transitions advance only with the Clock.
class VideoOverview : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The boxes need records to find their file names. No clip is made here, so the tests look
        // at the path the player asks for and not at a picture.
        TestClips::addPlainRecords(shell.get<VideoModel>());
        window.resize(1180, 820);
        window.show();
        shell.startScreensAfterBoot();
        // With no video queued, the one the player requests later comes from the tapped box.
        shell.get<VideoModel>().setNextId(VideoClipEvent::NO_VIDEO);
    }
    ViewController& controller() const { return shell.get<ViewController>(); }
    VideoOverviewView& overview() const
    {
        return *static_cast<VideoOverviewView*>(controller().viewOf(N::TARGET_VIDEO_OVERVIEW));
    }
    VideoPlayerView& player() const
    {
        return *static_cast<VideoPlayerView*>(controller().viewOf(N::TARGET_PLAYER));
    }
    // In the personal consultation, the panel brought in and closed again
    // (as a tap beside it closes it).
    void openAndClosePanel()
    {
        shell.send(N::switchTo(N::TARGET_DASHBOARD, N::REF_PERSONAL_CONSULTATION));
        shell.send(N::switchTo(N::TARGET_VIDEO_OVERVIEW));
        // Gives the panel time to come in before the click beside it; the second wait lets it
        // leave, after which the boxes can be tapped.
        Clock::instance().advance(2000);
        shell.send(NavigationEvent(N::DASHBOARD_BLUROVERLAY_CLICKED));
        Clock::instance().advance(2000);
        // A failure here leaves only this helper, so the calling test still goes on to its own
        // checks.
        ASSERT_TRUE(overview().buttonsVisible());
    }

    // The order of these members matters: the window shows the shell's stage and the pointer acts
    // on the window.
    ShellHarness shell{QSizeF(1180, 820)};
    StageView window{&shell.stage()};
    WindowPointer pointer{window};
};

TEST_F(VideoOverview, TheBoxesAndTheCloseButtonWaitForThePanelToClose)
{
    shell.send(N::switchTo(N::TARGET_VIDEO_OVERVIEW));
    Clock::instance().advance(2000);
    EXPECT_FALSE(overview().box(0).isVisible());
    EXPECT_FALSE(overview().closeButton().isVisible());
    // Sent directly, without the click beside the panel that openAndClosePanel uses, so the boxes
    // are shown to depend on this event alone.
    shell.send(NavigationEvent(N::OFFCANVAS_CLOSED));
    EXPECT_TRUE(overview().box(1).isVisible());
    EXPECT_TRUE(overview().closeButton().isVisible());

    // A new visit starts with the panel again.
    shell.send(N::switchTo(N::TARGET_DASHBOARD));
    shell.send(N::switchTo(N::TARGET_VIDEO_OVERVIEW));
    EXPECT_FALSE(overview().box(1).isVisible());
}

TEST_F(VideoOverview, EachBoxStartsItsVideoWhichEndsOnTheDashboard)
{
    // In the order of the boxes: entry i is the video that box i has to start.
    const int videos[] = {VideoModel::VIDEO_PENSION_RIGHTS_ADJUSTMENT, VideoModel::VIDEO_DISABILITY_PENSION,
                          VideoModel::VIDEO_SURVIVORS_PENSION};
    for (int i = 0; i < 3; ++i) {
        openAndClosePanel();
        ASSERT_TRUE(pointer.tap(overview().box(i))) << i;
        ASSERT_EQ(controller().currentView(), qint32(N::TARGET_PLAYER)) << i;
        EXPECT_EQ(QFileInfo(player().requestedPath()).fileName(), QStringLiteral("video%1.mp4").arg(videos[i]));
        // Stands in for the end of playback. It leads back to the dashboard, and the next pass
        // opens the overview afresh from there.
        player().dispatchEvent(Event(VideoPlayerView::VIDEO_COMPLETE, true));
        EXPECT_EQ(controller().currentView(), qint32(N::TARGET_DASHBOARD)) << "also within the consultation";
    }
}

TEST_F(VideoOverview, TheCloseButtonLeadsToTheDashboard)
{
    openAndClosePanel();
    ASSERT_TRUE(pointer.tap(overview().closeButton()));
    EXPECT_EQ(controller().currentView(), qint32(N::TARGET_DASHBOARD));
}

TEST_F(VideoOverview, BoxesShareTheTallestHeightAndTheContentStaysCentred)
{
    shell.send(N::switchTo(N::TARGET_VIDEO_OVERVIEW));
    DecisionBox& middle = overview().box(1);
    // The line break makes the middle box the tallest of the three.
    middle.setText(QStringLiteral("Zwei\nZeilen"), QString());
    // Measured before the layout, so it is the height the text itself needs and the one the other
    // two boxes have to take over.
    const double natural = middle.boxHeight();
    overview().setDimensions(1180, 820);
    for (int i = 0; i < 3; ++i)
        EXPECT_DOUBLE_EQ(overview().box(i).boxHeight(), natural) << i;
    // One pixel more is enough to cause another layout. The boxes are already stretched by then,
    // and their height must not grow from that.
    shell.stage().setStageSize(QSizeF(1181, 820));
    EXPECT_DOUBLE_EQ(overview().box(0).boxHeight(), natural) << "a second layout keeps the height";

    // Wider than the background's proportion: it fills the width, cut at top
    // and bottom, and the content stays in the middle of the stage.
    shell.stage().setStageSize(QSizeF(2400, 600));
    // At 2400 by 600 the background is scaled to the full width and becomes taller than the stage,
    // so its top edge lies above 0.
    const DisplayObject& background = overview().background();
    EXPECT_NEAR(background.width(), 2400, 0.5);
    EXPECT_LT(background.y(), 0);
    // Converted to stage coordinates, so the centre can be compared with the middle of the stage:
    // 2400 / 2 = 1200 and 600 / 2 = 300.
    const QRectF content = overview().content().mapRectToScene(overview().content().contentBounds());
    EXPECT_NEAR(content.center().x(), 1200, 2);
    EXPECT_NEAR(content.center().y(), 300, 2);
}

// On a phone the overview shows in portrait; closing the panel turns the
// stage to landscape for the boxes.
TEST(VideoOverviewOnAPhone, ClosingThePanelTurnsTheStageLandscape)
{
    ShellHarness shell{QSizeF(390, 844)};
    // Replaces the mapped controller with one built with true for this test. This has to come
    // before the first get, and init and the boot event are then given by hand.
    shell.injector().mapValue(std::make_shared<ViewController>(shell.injector(), true));
    shell.get<ViewController>().init();
    shell.send(ApplicationEvent(ApplicationEvent::BOOT_COMPLETE, true));
    shell.send(N::switchTo(N::TARGET_VIDEO_OVERVIEW));
    Clock::instance().advance(2000);
    // Still 390 by 844 while the panel is open; only closing it swaps the sides.
    EXPECT_LT(shell.stage().stageWidth(), shell.stage().stageHeight());
    shell.send(NavigationEvent(N::OFFCANVAS_CLOSED));
    EXPECT_EQ(shell.stage().stageSize(), QSizeF(844, 390));
    auto& overview = *static_cast<VideoOverviewView*>(shell.get<ViewController>().viewOf(N::TARGET_VIDEO_OVERVIEW));
    EXPECT_NEAR(overview.background().width(), 844, 0.5) << "laid out again for the turned stage";
}

} // namespace
