/*
 * Offers the timelapse stage's five buttons and turns taps on them into events for the stage.
 * setState() decides what is seen: the menu and settings buttons together with one of three bottom
 * buttons, or nothing while fading out. Start and next lock the GUI through _modal until
 * setState() is called again, so the stage has to answer them with a new state. The settings event
 * is sent late, after the buttons have been told to hide.
 */
#include "wizard/stageComponents/TimelapseGUI.h"

#include "shell/ApplicationError.h"
#include "shell/Debug.h"
#include "wizard/Scaler.h"
#include "wizard/WizardClock.h"
#include "wizard/WizardText.h"
#include "wizard/gui/ButtonExtd.h"
#include "wizard/gui/GUIFactoryExtd.h"
#include "wizard/sound/SoundPlayer.h"
#include "wizard/stageComponents/TimelapseStageGUIEvent.h"

namespace {

// The settings event waits for the buttons' slide-out.
constexpr qint64 SETTINGS_DELAY_MS = 500;

} // namespace

TimelapseGUI::TimelapseGUI()
{
    // Without a text table the lookups below yield empty captions, and the buttons are still
    // created.
    const WizardText::Table texts = WizardText::timelapse().value_or(WizardText::Table());
    const QString arrow = QStringLiteral("icon-arrow-up");
    const int green = GUIFactoryExtd::COLOR_GREEN();
    _btnOpenOverlay = addChild(GUIFactoryExtd::getButtonExtd(0, texts.value(QStringLiteral("openOverlay")), arrow));
    _btnStart = addChild(GUIFactoryExtd::getButtonExtd(0, texts.value(QStringLiteral("start")), arrow));
    _btnNext = addChild(GUIFactoryExtd::getButtonExtd(0, texts.value(QStringLiteral("next")), arrow));
    _btnSettings = addChild(GUIFactoryExtd::getSimpleButtonExtd(green, QStringLiteral("icon-settings")));
    _btnMenu = addChild(GUIFactoryExtd::getSimpleButtonExtd(green, QStringLiteral("icon-close")));
    placeButtons();

    _taps.listen(*_btnOpenOverlay, KitButton::TRIGGERED, [this](const Event&) { onSettings(); });
    _taps.listen(*_btnSettings, KitButton::TRIGGERED, [this](const Event&) { onSettings(); });
    _taps.listen(*_btnStart, KitButton::TRIGGERED, [this](const Event&) { onStart(); });
    _taps.listen(*_btnNext, KitButton::TRIGGERED, [this](const Event&) { onNext(); });
    _taps.listen(*_btnMenu, KitButton::TRIGGERED, [this](const Event&) { onMenu(); });
}

TimelapseGUI::~TimelapseGUI() = default;

void TimelapseGUI::placeButtons()
{
    const int m = _marging;
    const int W = Scaler::stageWidth(), H = Scaler::stageHeight();
    // The three share one centred place, as only one is shown at a time. They wait at y = H, just
    // below the stage, and rise by their height plus the margin: with H 700, margin 20 and height
    // 60 they stand at 620.
    for (ButtonExtd* bottom : {_btnOpenOverlay, _btnStart, _btnNext}) {
        const QSizeF size = bottom->size();
        const int x = Scaler::truncate(W / 2.0 - size.width() / 2);
        bottom->setPositions(x, H, x, Scaler::truncate(H - m - size.height()));
    }
    const int settingsWidth = Scaler::truncate(_btnSettings->size().width());
    _btnSettings->setPositions(Scaler::VIEW_RIGHT(), m, Scaler::VIEW_RIGHT() - m - settingsWidth, m);
    // The settings button's width serves here as well; the menu button, made by the same factory
    // call, waits that far outside the left edge of the view.
    _btnMenu->setPositions(Scaler::VIEW_LEFT() - settingsWidth, m, Scaler::VIEW_LEFT() + m, m);
}

void TimelapseGUI::setState(const QString& state)
{
    _currentState = state;
    // Everything visible is hidden first, so a bottom button from the previous state can't remain
    // beside the new one.
    hideShown();
    // Releases the lock set by a tap on start or next; it happens in the fade-out state too.
    _modal = false;
    ButtonExtd* bottom = nullptr;
    if (state == STATE_AWAIT_USER_OPEN_SETTINGS)
        bottom = _btnOpenOverlay;
    else if (state == STATE_START)
        bottom = _btnStart;
    else if (state == STATE_NEXT)
        bottom = _btnNext;
    else if (state == STATE_FADE_OUT)
        return;
    else
        throw ApplicationError(QStringLiteral("UNHANDLED STATE: ") + state);
    for (ButtonExtd* button : {_btnMenu, bottom, _btnSettings})
        button->show();
}

void TimelapseGUI::hideShown()
{
    for (ButtonExtd* button : {_btnOpenOverlay, _btnStart, _btnNext, _btnSettings, _btnMenu})
        if (button->isVisible())
            button->hide();
}

void TimelapseGUI::onStart()
{
    if (_modal)
        return;
    // Locked before the event goes out: a listener may call setState() at once, and locking
    // afterwards would undo its release.
    _modal = true;
    SoundPlayer::getInstance().playStartSound();
    dispatchEvent(TimelapseStageGUIEvent(TimelapseStageGUIEvent::ON_BTN_START));
}

void TimelapseGUI::onNext()
{
    if (_modal)
        return;
    _modal = true;
    SoundPlayer::getInstance().playContinueSound();
    dispatchEvent(TimelapseStageGUIEvent(TimelapseStageGUIEvent::ON_BTN_NEXT));
}

void TimelapseGUI::onSettings()
{
    // Respects the lock but doesn't set it; this path hides the buttons instead.
    if (_modal)
        return;
    SoundPlayer::getInstance().playClickSound();
    hideShown();
    // Set directly, since the buttons are already hidden and setState() would add only the release
    // of the lock.
    _currentState = STATE_FADE_OUT;
    wizardClock().delayedCall(SETTINGS_DELAY_MS, [this] {
        dispatchEvent(TimelapseStageGUIEvent(TimelapseStageGUIEvent::ON_BTN_SETTINGS));
    }, this);
}

void TimelapseGUI::onMenu()
{
    if (_modal)
        return;
    // Neither locks nor hides anything, so the current buttons stay as they are while the
    // listeners respond.
    SoundPlayer::getInstance().playClickSound();
    dispatchEvent(TimelapseStageGUIEvent(TimelapseStageGUIEvent::ON_BTN_MENU));
}

void TimelapseGUI::dispose()
{
    // Taps are disconnected before the buttons they listen to are disposed.
    _taps.clear();
    for (ButtonExtd* button : {_btnOpenOverlay, _btnStart, _btnNext, _btnSettings, _btnMenu})
        button->dispose();
    // setState() and placeButtons() use these pointers unchecked, so neither may be called from
    // here on.
    _btnOpenOverlay = _btnStart = _btnNext = _btnSettings = _btnMenu = nullptr;
    GUIBase::dispose();
    Debug::info(this, QStringLiteral("[TimelapseGUI] disposed!"));
}
