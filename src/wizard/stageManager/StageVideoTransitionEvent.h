#pragma once

#include "platform/Event.h"

// The transition clip player's one notice.
class StageVideoTransitionEvent : public Event
{
public:
    static inline const QString VIDEO_COMPLETE = QStringLiteral("videoComplete");
    using Event::Event;
    QUORB_EVENT_CLONE(StageVideoTransitionEvent)
};
