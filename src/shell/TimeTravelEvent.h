#pragma once

#include "platform/Event.h"

// The start of the wizard's timelapse stage; carries no data.
class TimeTravelEvent : public Event
{
public:
    static inline const QString ON_TIME_TRAVEL_START = QStringLiteral("onTimeTravelStart");

    explicit TimeTravelEvent(QString type, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable)
    {
    }
    QUORB_EVENT_CLONE(TimeTravelEvent)
};
