/*
 * Checks how a toggle button changes its state by clicks and by code, and that only clicks are
 * announced. The fixture puts a button on the stage that counts calls of its hook, while a
 * listener records the state carried by each TOGGLED event. Clicks travel through the scene's hit
 * testing by way of PointerDriver.
 */
#include "shell/components/ToggleButton.h"

#include "PointerDriver.h"
#include "platform/PointerEvent.h"
#include "StageFixture.h"
#include "shell/components/ToggleEvent.h"

namespace {

class CountingToggle : public ToggleButton
{
public:
    CountingToggle()
    {
        // The drawn square gives the scene something to hit; clickButton() aims at its middle,
        // (20, 20).
        graphics().beginFill(0x336699);
        graphics().drawRect(0, 0, 40, 40);
    }
    int handled = 0;

protected:
    void handleToggle() override { ++handled; }
};

} // namespace

class ToggleButtonTest : public StageFixture
{
protected:
    void SetUp() override
    {
        StageFixture::SetUp();
        button = show(std::make_unique<CountingToggle>());
        button->addEventListener(ToggleEvent::TOGGLED,
                                 [this](const Event& e) { announced << e.as<ToggleEvent>()->toggled(); });
    }
    void clickButton() { PointerDriver(*stage).click(PointerDriver::at(*button, {20, 20})); }

    CountingToggle* button = nullptr;
    QList<bool> announced;
};

TEST_F(ToggleButtonTest, ClickFlipsTheStateAndAnnouncesTheNewOneOnce)
{
    clickButton();
    EXPECT_TRUE(button->toggled());
    EXPECT_EQ(announced, QList<bool>{true});
    clickButton();
    EXPECT_FALSE(button->toggled());
    EXPECT_EQ(announced, (QList<bool>{true, false}));
    EXPECT_EQ(button->handled, 2);
}

TEST_F(ToggleButtonTest, SettingTheStateInCodeRunsTheHookButSendsNothing)
{
    // The button starts untoggled, so this call changes nothing and still has to run the hook.
    button->setToggled(false);
    EXPECT_EQ(button->handled, 1) << "also when the state does not change";
    button->setToggled(true);
    EXPECT_EQ(button->handled, 2);
    EXPECT_TRUE(announced.isEmpty());
}

TEST_F(ToggleButtonTest, IgnoresClicksOffTheStageAndKeepsItsStateWhenAddedAgain)
{
    clickButton();
    root->removeChild(button);
    // Sent straight to the button, as the scene can no longer find it by position. The pointer is
    // used after the removal, so removeChild() has to leave the button alive.
    button->dispatchEvent(PointerEvent(PointerEvent::CLICK, {}, {}));
    EXPECT_TRUE(button->toggled());
    EXPECT_EQ(announced.size(), 1);

    root->addChild(button);
    EXPECT_TRUE(button->toggled());
    clickButton();
    EXPECT_FALSE(button->toggled());
    EXPECT_EQ(announced.size(), 2);
}
