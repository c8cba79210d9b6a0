/*
 * Drives a TimelapseGUI layer with pointer clicks and stepped time, and checks which buttons show,
 * where they stand and which events leave the layer. SetUp puts the layer on the fixture's root
 * and records the type of each outgoing button event in sent. A test usually calls settle to enter
 * a state and let the slides finish, then tap to click a button, and compares visible() and sent
 * with what it expects. Time moves only by explicit steps, so a test can look at the layer in the
 * middle of a slide.
 */
#include "wizard/gui/GuiFixture.h"

#include "shell/ApplicationError.h"
#include "wizard/gui/ButtonExtd.h"
#include "wizard/stageComponents/TimelapseGUI.h"
#include "wizard/stageComponents/TimelapseStageGUIEvent.h"

namespace {

class Timelapse : public ::testing::Test
{
protected:
    // Types are appended as they arrive, so sent shows order and repetition as well as presence.
    void SetUp() override
    {
        layer = new TimelapseGUI();
        gui.root().addChild(layer);
        for (const QString& type : {TimelapseStageGUIEvent::ON_BTN_START, TimelapseStageGUIEvent::ON_BTN_NEXT,
                                    TimelapseStageGUIEvent::ON_BTN_SETTINGS, TimelapseStageGUIEvent::ON_BTN_MENU})
            layer->addEventListener(type, [this](const Event& e) { sent << e.type(); });
    }
    // Waits past the slides: the hiding measured further down reports between 490 and 510 after
    // the taps, so 600 leaves the buttons at rest.
    void settle(const QString& state)
    {
        layer->setState(state);
        GuiFixture::advance(600);
    }
    void tap(const ButtonExtd& button) { gui.pointer().click(GuiFixture::centreOf(button)); }
    // The order is fixed here, the three bottom buttons first, then settings, then menu. Expected
    // lists have to follow it, because they are compared element by element.
    QList<ButtonExtd*> visible() const
    {
        QList<ButtonExtd*> shown;
        for (ButtonExtd* b : {layer->openOverlayButton(), layer->startButton(), layer->nextButton(),
                              layer->settingsButton(), layer->menuButton()})
            if (b->isVisible())
                shown << b;
        return shown;
    }

    GuiFixture gui;
    TimelapseGUI* layer = nullptr;
    QStringList sent;
};

} // namespace

TEST_F(Timelapse, EachStateShowsCloseSettingsAndItsBottomButton)
{
    // Before the first setState the layer has no state and shows no button.
    EXPECT_TRUE(visible().isEmpty());
    EXPECT_TRUE(layer->currentState().isEmpty());
    const struct
    {
        QString state;
        ButtonExtd* bottom;
    } cases[] = {{TimelapseGUI::STATE_AWAIT_USER_OPEN_SETTINGS, layer->openOverlayButton()},
                 {TimelapseGUI::STATE_START, layer->startButton()},
                 {TimelapseGUI::STATE_NEXT, layer->nextButton()}};
    const int m = Scaler::getScaledValue(20);
    for (const auto& c : cases) {
        settle(c.state);
        EXPECT_EQ(layer->currentState(), c.state);
        EXPECT_EQ(visible(), (QList<ButtonExtd*>{c.bottom, layer->settingsButton(), layer->menuButton()})) << c.state.toStdString();
        const QSizeF size = c.bottom->size();
        // Centred across the stage with its lower edge one margin above the bottom. On a stage
        // 1000 wide, a button 201 wide gives 500 - 100.5 = 399.5 before truncation.
        EXPECT_EQ(c.bottom->pos(), QPointF(Scaler::truncate(Scaler::stageWidth() / 2.0 - size.width() / 2),
                                           Scaler::truncate(Scaler::stageHeight() - m - size.height())));
    }
    EXPECT_EQ(layer->menuButton()->pos(), QPointF(Scaler::VIEW_LEFT() + m, m));
    const ButtonExtd& settings = *layer->settingsButton();
    EXPECT_EQ(settings.pos(), QPointF(Scaler::truncate(Scaler::VIEW_RIGHT() - m - settings.size().width()), m));
    settle(TimelapseGUI::STATE_FADE_OUT);
    EXPECT_TRUE(visible().isEmpty());
}

TEST_F(Timelapse, StartAndNextActOnceUntilTheNextState)
{
    settle(TimelapseGUI::STATE_START);
    // The first tap reports and makes the layer modal; the second is dropped, so sent holds one
    // entry.
    tap(*layer->startButton());
    tap(*layer->startButton());
    EXPECT_EQ(sent, QStringList{TimelapseStageGUIEvent::ON_BTN_START});
    tap(*layer->menuButton()); // modal: close is dropped as well
    EXPECT_EQ(sent.size(), 1);
    // Entering another state makes the buttons act again, without a fade-out in between.
    settle(TimelapseGUI::STATE_NEXT);
    tap(*layer->nextButton());
    tap(*layer->nextButton());
    EXPECT_EQ(sent, (QStringList{TimelapseStageGUIEvent::ON_BTN_START, TimelapseStageGUIEvent::ON_BTN_NEXT}));
    settle(TimelapseGUI::STATE_FADE_OUT); // clears the modal flag
    settle(TimelapseGUI::STATE_NEXT);
    tap(*layer->nextButton());
    // One start and two next events: the same state, reached again by way of the fade-out, accepts
    // a new tap.
    EXPECT_EQ(sent.size(), 3);
}

TEST_F(Timelapse, SettingsAndOpenOverlayHideAllAndReportWhenOut)
{
    // Both buttons must behave alike and report the same settings event, so one body runs for each
    // through a member function pointer.
    for (ButtonExtd* (TimelapseGUI::*button)() const : {&TimelapseGUI::openOverlayButton, &TimelapseGUI::settingsButton}) {
        sent.clear();
        settle(TimelapseGUI::STATE_AWAIT_USER_OPEN_SETTINGS);
        tap(*(layer->*button)());
        EXPECT_EQ(SoundPlayer::getInstance().playingOneShots(), 1);
        // The state changes at the tap itself, while the event waits until the buttons have slid
        // out.
        EXPECT_EQ(layer->currentState(), TimelapseGUI::STATE_FADE_OUT);
        tap(*(layer->*button)()); // sliding out: takes no taps
        // 490 and then 20 more bracket the moment of the report: nothing at 490, exactly one event
        // by 510, although the button was tapped twice.
        GuiFixture::advance(490);
        EXPECT_TRUE(sent.isEmpty());
        GuiFixture::advance(20);
        EXPECT_EQ(sent, QStringList{TimelapseStageGUIEvent::ON_BTN_SETTINGS});
        EXPECT_TRUE(visible().isEmpty());
        // The next round again expects exactly one sound playing, so this round's must be over by
        // then.
        GuiFixture::advance(1000);
    }
}

TEST_F(Timelapse, CloseLeavesTheButtonsInPlace)
{
    settle(TimelapseGUI::STATE_START);
    tap(*layer->menuButton());
    EXPECT_EQ(sent, QStringList{TimelapseStageGUIEvent::ON_BTN_MENU});
    GuiFixture::advance(600);
    // Start, settings and menu are still there: unlike the settings button, close reports at once
    // and hides nothing.
    EXPECT_EQ(visible().size(), 3);
}

TEST_F(Timelapse, SettingTheCurrentStateSlidesItsButtonsInAgain)
{
    settle(TimelapseGUI::STATE_START);
    // Setting the state that is already current is not ignored; the buttons start their entrance
    // afresh.
    layer->setState(TimelapseGUI::STATE_START);
    const ButtonExtd& start = *layer->startButton();
    EXPECT_EQ(start.y(), Scaler::stageHeight()); // jumped to its hidden place
    GuiFixture::advance(600);
    EXPECT_EQ(start.y(), Scaler::truncate(Scaler::stageHeight() - Scaler::getScaledValue(20) - start.size().height()));
}

TEST_F(Timelapse, AnUnknownStateThrowsWithEverythingHiding)
{
    settle(TimelapseGUI::STATE_START);
    try {
        layer->setState("STATE_NOWHERE");
        // Reached only when setState returns normally, which fails the test.
        FAIL();
    } catch (const ApplicationError& e) {
        EXPECT_EQ(e.message(), "UNHANDLED STATE: STATE_NOWHERE");
    }
    // The exception does not stop the hiding: once time has passed, the buttons of the earlier
    // state are gone.
    GuiFixture::advance(600);
    EXPECT_TRUE(visible().isEmpty());
}

TEST_F(Timelapse, DisposeRemovesEveryButton)
{
    settle(TimelapseGUI::STATE_START);
    layer->dispose();
    EXPECT_EQ(layer->numChildren(), 0);
    // Time runs on after dispose, so a tween or callback left behind would run here, with the
    // buttons already removed.
    GuiFixture::advance(600);
}
