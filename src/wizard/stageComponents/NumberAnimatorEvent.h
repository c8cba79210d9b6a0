#pragma once

#include "platform/Event.h"

// A digit of the year clock has taken its new value (or already showed it).
class NumberAnimatorEvent : public Event
{
public:
    static inline const QString CHANGED = QStringLiteral("changed");

    explicit NumberAnimatorEvent(QString type, bool bubbles = false, QVariant data = {})
        : Event(std::move(type), bubbles, false, std::move(data))
    {
    }
    QUORB_EVENT_CLONE(NumberAnimatorEvent)
};
