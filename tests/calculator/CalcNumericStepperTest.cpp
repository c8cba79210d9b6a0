/*
 * Tests the plus and minus buttons of the numeric stepper under a clock that the test moves by
 * hand. A press sends one event at once; while it is held, repeats follow from 250 ms on, every 50
 * ms, and the node's accelerationCount grows. The fixture's listeners record each event type
 * together with the count at that moment. Release, release outside, leaving the button and cancel
 * all end the hold, and the next hold starts at 1 again.
 */
#include "calculator/CalcSideBarEvent.h"
#include "calculator/renderer/CalcNumericStepperForBaseItemRenderer.h"
#include "calculator/renderer/IconButton.h"
#include "platform/Clock.h"
#include "platform/PointerEvent.h"
#include "shell/whitelabel/ContextHarness.h"

#include <gtest/gtest.h>

namespace {

using C = CalcSideBarEvent;

class CalcNumericStepperTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resources.load();
        // The clock is one instance shared by all tests, so time and timers left by an earlier
        // test must not reach this one.
        Clock::instance().reset();
        node->accelerationCount = 1;
        stepper = std::make_unique<CalcNumericStepperForBaseItemRenderer>(130, true);
        stepper->setData(node);
        for (const QString& type : {C::ON_SUB_TOTAL_PLUS_BUTTON_CLICK, C::ON_SUB_TOTAL_MINUS_BUTTON_CLICK})
            stepper->addEventListener(type, [this](const Event& e) {
                // The count is read inside the listener because it changes during a hold;
                // afterwards only its last value could be seen.
                heard << e.type();
                multipliers.push_back(node->accelerationCount);
            });
    }
    void TearDown() override
    {
        // The stepper goes first, while the clock it was driven by is still in the state the test
        // left.
        stepper.reset();
        Clock::instance().reset();
    }
    static void press(DisplayObject& button, const QString& type = PointerEvent::MOUSE_DOWN)
    {
        button.dispatchEvent(PointerEvent(type, {}, {}));
    }

    ContextHarness resources{QStringLiteral(QUORB_SOURCE_ASSET_DIR)};
    CalcListNode node = std::make_shared<CalcListDataVO>();
    std::unique_ptr<CalcNumericStepperForBaseItemRenderer> stepper;
    QStringList heard;
    std::vector<int> multipliers;
};

TEST_F(CalcNumericStepperTest, ATapSendsOneEventAndAHoldRepeatsFrom250Milliseconds)
{
    press(*stepper->minusButton());
    // 240 ms is just short of the first repeat at 250 ms, so the press stays a single tap. The 500
    // ms after the release show that no repeat is still waiting.
    Clock::instance().advance(240);
    press(*stepper->minusButton(), PointerEvent::MOUSE_UP);
    Clock::instance().advance(500);
    EXPECT_EQ(heard, QStringList{C::ON_SUB_TOTAL_MINUS_BUTTON_CLICK});

    heard.clear();
    multipliers.clear();
    press(*stepper->plusButton());
    Clock::instance().advance(1000);
    press(*stepper->plusButton(), PointerEvent::MOUSE_UP);
    // One event for the press and 16 repeats: (1000 - 250) / 50 + 1 = 16.
    ASSERT_EQ(heard.size(), 17) << "the press and repeats at 250, 300, ... 1000 ms";
    EXPECT_EQ(std::count(multipliers.begin(), multipliers.end(), 2), 6) << "after a release the count starts at 1";
    EXPECT_EQ(node->accelerationCount, 1);
}

TEST_F(CalcNumericStepperTest, MultipliersGrowToTenDuringALongHoldAndSlidingOffStopsIt)
{
    press(*stepper->plusButton(), PointerEvent::MOUSE_UP); // the counter starts at 1, as after any release
    multipliers.clear();
    press(*stepper->plusButton());
    Clock::instance().advance(2000);
    EXPECT_EQ(multipliers.front(), 1);
    EXPECT_EQ(multipliers.back(), 10);
    // The multiplier stays at one step for a number of repeats before it grows: 4 is heard ten
    // times on its way to 10.
    EXPECT_EQ(std::count(multipliers.begin(), multipliers.end(), 4), 10);
    press(*stepper->plusButton(), PointerEvent::RELEASE_OUTSIDE);
    const qsizetype before = heard.size();
    Clock::instance().advance(1000);
    EXPECT_EQ(heard.size(), before);
}

// Leaving the button while held and losing the press end a hold as a
// release does; neither coming back nor time brings the repeat back.
TEST_F(CalcNumericStepperTest, AHoldEndsWhenThePointerLeavesOrThePressIsTakenAway)
{
    for (const QString& end : {PointerEvent::MOUSE_OUT, PointerEvent::CANCEL, PointerEvent::MOUSE_UP}) {
        heard.clear();
        press(*stepper->plusButton());
        // After 400 ms the press and the repeats at 250, 300, 350 and 400 ms have been sent, so
        // the hold is well under way when it ends.
        Clock::instance().advance(400);
        press(*stepper->plusButton(), end);
        const qsizetype held = heard.size();
        EXPECT_GT(held, 1) << qPrintable(end);
        Clock::instance().advance(2000);
        EXPECT_EQ(heard.size(), held) << qPrintable(end);
        // Each way of ending must also put the multiplier back, or the next tap would start with a
        // larger step.
        EXPECT_EQ(node->accelerationCount, 1) << qPrintable(end);
    }
}

TEST_F(CalcNumericStepperTest, WithoutANodeItStillRepeatsButSetsNoMultiplier)
{
    stepper->setData(nullptr);
    // The fixture still holds the node the stepper has let go of. The value 7 would change if the
    // stepper kept writing to it, either while repeating or on release.
    node->accelerationCount = 7;
    press(*stepper->plusButton());
    Clock::instance().advance(600);
    press(*stepper->plusButton(), PointerEvent::MOUSE_UP);
    EXPECT_GT(heard.size(), 1);
    EXPECT_EQ(node->accelerationCount, 7);
}

} // namespace
