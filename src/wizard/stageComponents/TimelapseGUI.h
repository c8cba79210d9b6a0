#pragma once

#include "platform/ListenerScope.h"
#include "wizard/gui/GUIBase.h"

#include <QString>

class ButtonExtd;

// The controls of the timelapse scene: close (top left), settings (top
// right) and one of three bottom buttons (open overlay, start, next), shown
// by the state the scene sets. It decides nothing about the flow: taps go
// out as TimelapseStageGUIEvent events sent on the layer.
class TimelapseGUI : public GUIBase
{
    Q_OBJECT

public:
    static inline const QString STATE_AWAIT_USER_OPEN_SETTINGS = QStringLiteral("STATE_AWAIT_USER_OPEN_SETTINGS");
    static inline const QString STATE_START = QStringLiteral("STATE_START");
    static inline const QString STATE_NEXT = QStringLiteral("STATE_NEXT");
    static inline const QString STATE_FADE_OUT = QStringLiteral("STATE_FADE_OUT");

    TimelapseGUI();
    ~TimelapseGUI() override;

    // Hides what is shown, clears the modal flag and slides in the state's
    // buttons; throws on a state it does not know (after hiding).
    void setState(const QString& state);
    const QString& currentState() const { return _currentState; }
    void dispose() override;

    ButtonExtd* openOverlayButton() const { return _btnOpenOverlay; }
    ButtonExtd* startButton() const { return _btnStart; }
    ButtonExtd* nextButton() const { return _btnNext; }
    ButtonExtd* settingsButton() const { return _btnSettings; }
    ButtonExtd* menuButton() const { return _btnMenu; }

private:
    void placeButtons();
    void onStart();
    void onNext();
    void onSettings();
    void onMenu();
    void hideShown();

    ButtonExtd* _btnOpenOverlay = nullptr;
    ButtonExtd* _btnStart = nullptr;
    ButtonExtd* _btnNext = nullptr;
    ButtonExtd* _btnSettings = nullptr;
    ButtonExtd* _btnMenu = nullptr;
    QString _currentState;
    ListenerScope _taps;
};
