#pragma once

#include "platform/Event.h"

// Moves playback to `value` seconds and goes on (-1: where it stopped);
// sent by the stop views and the player screen. Bubbles.
class VideoSkipEvent : public Event
{
public:
    static inline const QString SKIP = QStringLiteral("VideoSkipEvent.skip");
    static inline const QString RESUME = QStringLiteral("VideoSkipEvent.resume");

    VideoSkipEvent(const QString& type, double value = -1) : Event(type, true), _value(value) {}
    QUORB_EVENT_CLONE(VideoSkipEvent)

    double value() const { return _value; }

private:
    double _value;
};
