#pragma once

#include "platform/Event.h"

// What the number table tells its scene; the end of the count is a plain
// "complete" (COMPLETE).
class NumberTableEvent : public Event
{
public:
    static inline const QString PROGRESS = QStringLiteral("progress");
    static inline const QString SLIDE_IN_COMPLETE = QStringLiteral("slideInComplete");
    static inline const QString COMPLETE = QStringLiteral("complete");

    explicit NumberTableEvent(QString type, bool bubbles = false, QVariant data = {})
        : Event(std::move(type), bubbles, false, std::move(data))
    {
    }
    QUORB_EVENT_CLONE(NumberTableEvent)
};
