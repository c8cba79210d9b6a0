/*
 * Names the notices a scene dispatches on itself, as type strings that listeners register for. A
 * stage's run goes from the init animation's end through scrolls to the start and end of the
 * fade-out.
 */
#pragma once

#include "platform/Event.h"

// What a scene tells the stage controller and the stage manager. The type
// strings mix prefixed and plain forms; peers match them exactly.
class StageViewEvent : public Event
{
public:
    static inline const QString FADE_IN_MAINCHARACTER = QStringLiteral("StageViewEvent.fadeInMainCharacter");
    static inline const QString FADE_OUT_MAINCHARACTER = QStringLiteral("StageViewEvent.fadeOutMainCharacter");
    // Until this is sent, the scene reports that it is not in interaction mode.
    static inline const QString ON_INIT_ANIM_COMPLETE = QStringLiteral("StageViewEvent.onInitAnimComplete");
    static inline const QString ON_SCROLL_COMPLETE = QStringLiteral("StageViewEvent.onScrollComplete");
    // Sent within the fadeOut() call itself, whereas the complete notice waits for the leaving
    // animation.
    static inline const QString ON_FADE_OUT_START = QStringLiteral("StageViewEvent.onFadeOutStart");
    static inline const QString ON_FADE_OUT_COMPLETE = QStringLiteral("StageViewEvent.onFadeOutComplete");
    static inline const QString FORCE_SHOW_GUI = QStringLiteral("forceShowGui");
    static inline const QString FORCE_HIDE_GUI = QStringLiteral("forceHideGui");
    static inline const QString ON_SCROLL_START = QStringLiteral("onScrollStart");
    // This text, like those for settings and time travel below, also appears in StageManagerEvent,
    // so the string alone does not tell which class sent it.
    static inline const QString PDF_CREATION_CAN_BE_STARTED = QStringLiteral("pdfCreationCanBeStarted");
    static inline const QString ON_BTN_SETTINGS = QStringLiteral("onBtnSettings");
    static inline const QString ON_START_TIME_TRAVEL = QStringLiteral("onStartTimeTravel");
    static inline const QString ON_BTN_MENU = QStringLiteral("onBtnMenu");
    static inline const QString FORCE_EXIT = QStringLiteral("forceExit");

    using Event::Event;
    QUORB_EVENT_CLONE(StageViewEvent)
};
