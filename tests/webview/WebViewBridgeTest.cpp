/*
 * Checks how a native widget follows its bridge on the stage: where it stands, when it attaches
 * and detaches, and what a first or second entry does. The fixture builds window, screen and
 * bridge in that order, and each test then changes a node and reads the widget's geometry and
 * visibility. Some changes show at once and others at the end of a frame, so the tests step the
 * shared clock by hand.
 */
#include "webview/WebViewBridge.h"

#include "platform/Clock.h"
#include "platform/Stage.h"
#include "platform/StageView.h"

#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A stage in a window, a screen on it that is scaled by 2 (as the density
// factor scales a screen) and a bridge on the screen.
class WebViewBridgeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The clock is one object for the whole process, so frames counted by an earlier test must
        // not leak into this one.
        Clock::instance().reset();
        auto* root = new DisplayObject; // owned by the stage
        stage.setRoot(root);
        window.resize(390, 844);
        window.show();
        screen = root->addChild(std::make_unique<DisplayObject>());
        screen->setUniformScale(2);
        // The screen's scale takes the position 10, 20 to 20, 40 in the window. The size is not
        // doubled and loses its fraction: 300.7 by 200.2 becomes 300 by 200.
        bridge = screen->addChild(std::make_unique<WebViewBridge>(10, 20, 300.7, 200.2));
    }
    void TearDown() override { Clock::instance().reset(); }

    QRect nativeGeometry() const { return bridge->nativeView()->geometry(); }
    bool nativeShown() const { return bridge->nativeView()->isVisible(); }
    static void endFrame() { Clock::instance().advanceFrames(1); }

    Stage stage;
    StageView window{&stage};
    DisplayObject* screen = nullptr;
    WebViewBridge* bridge = nullptr;
};

TEST_F(WebViewBridgeTest, TheNativeViewStandsOnTheBridgesStageRectangle)
{
    EXPECT_TRUE(bridge->attached());
    EXPECT_TRUE(nativeShown());
    EXPECT_EQ(bridge->viewPort(), QRect(20, 40, 300, 200));
    EXPECT_EQ(nativeGeometry(), QRect(20, 40, 300, 200));
    EXPECT_EQ(bridge->nativeView()->parentWidget(), window.viewport());
}

TEST_F(WebViewBridgeTest, MovingTheBridgeMovesTheNativeViewButMovingAnAncestorDoesNot)
{
    bridge->setX(150);
    EXPECT_EQ(nativeGeometry().topLeft(), QPoint(300, 40));
    bridge->setY(0);
    EXPECT_EQ(nativeGeometry().topLeft(), QPoint(300, 0));

    // On the stage the bridge now stands at 50 + 2 * 150 = 350, yet the widget stays at 300 even
    // after a frame.
    screen->setX(50);
    endFrame();
    EXPECT_EQ(nativeGeometry().topLeft(), QPoint(300, 0));
}

TEST_F(WebViewBridgeTest, HidingAnAncestorDetachesAtTheEndOfTheFrameAndShowingItAttachesAgain)
{
    screen->setVisible(false);
    EXPECT_TRUE(bridge->attached());
    endFrame();
    EXPECT_FALSE(bridge->attached());
    EXPECT_FALSE(nativeShown());

    screen->setVisible(true);
    endFrame();
    EXPECT_TRUE(bridge->attached());
    EXPECT_TRUE(nativeShown());
}

TEST_F(WebViewBridgeTest, TheVisibleFlagAttachesAndDetachesAtOnceAndHoldsOverTheFrames)
{
    bridge->setVisibleFlag(false);
    EXPECT_FALSE(bridge->attached());
    endFrame();
    EXPECT_FALSE(bridge->attached());
    bridge->setVisibleFlag(true);
    EXPECT_TRUE(bridge->attached());
}

TEST_F(WebViewBridgeTest, LeavingTheStageDetachesAndASecondEntryDoesNotAttachAgain)
{
    auto taken = screen->takeChild(bridge);
    EXPECT_FALSE(bridge->attached());
    EXPECT_FALSE(nativeShown());

    screen->addChild(std::move(taken));
    endFrame();
    EXPECT_FALSE(bridge->attached());
    bridge->setVisibleFlag(true);
    EXPECT_FALSE(nativeShown());
}

TEST_F(WebViewBridgeTest, ABridgeMadeOffTheStageWaitsForItsFirstEntry)
{
    auto later = std::make_unique<WebViewBridge>(0, 5);
    EXPECT_FALSE(later->attached());
    // The position set off the stage counts on entry: 7 and 5 doubled give 14 and 10.
    later->setX(7);
    auto* onStage = screen->addChild(std::move(later));
    EXPECT_TRUE(onStage->attached());
    EXPECT_EQ(onStage->viewPort(), QRect(14, 10, 400, 400));
}

} // namespace
