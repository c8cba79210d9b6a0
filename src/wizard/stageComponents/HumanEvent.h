/*
 * Names the notices the main character sends, as string types of one Event subclass that adds no
 * data or behaviour of its own.
 */
#pragma once

#include "platform/Event.h"

// The main character's notices (no data, not bubbling).
class HumanEvent : public Event
{
public:
    static inline const QString ON_MOVE_ANIM_COMPLETE = QStringLiteral("onMoveAnimComplete");
    static inline const QString ON_SELECTED_ANIM_COMPLETE = QStringLiteral("onSelectedAnimComplete");
    static inline const QString ON_INIT_ANIM_COMPLETE = QStringLiteral("onInitAnimComplete");
    // The direction in these two names is the character's; the walk's clip is named after the
    // scenery's direction instead.
    static inline const QString ON_START_PLAY_MOVE_RIGHT = QStringLiteral("onStartPlayMoveRight");
    static inline const QString ON_START_PLAY_MOVE_LEFT = QStringLiteral("onStartPlayMoveLeft");
    static inline const QString ON_FADE_OUT_START = QStringLiteral("onFadeOutStart");
    // Operations waiting for the clip's end continue right after this notice, so its listeners run
    // before them.
    static inline const QString ON_UPPER_BODY_ANIM_COMPLETE = QStringLiteral("onUpperBodyAnimComplete");
    static inline const QString ON_IDLE_ANIM_START = QStringLiteral("onIdleAnimStart");
    static inline const QString ON_FADE_OUT_COMPLETE = QStringLiteral("onFadeOutComplete");

    using Event::Event;
    QUORB_EVENT_CLONE(HumanEvent)
};
