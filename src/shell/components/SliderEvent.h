#pragma once

#include "platform/Event.h"

// The notices of the slider template and of the cue-point slider built on it.
// Only a click on a cue-point dot bubbles, so that the slider that holds the
// dots hears it.
class SliderEvent : public Event
{
public:
    static inline const QString GRAB_START = QStringLiteral("SliderEvent.grabStarted");
    static inline const QString GRAB_END = QStringLiteral("SliderEvent.grabEnd");
    static inline const QString SLIDED = QStringLiteral("SliderEvent.slided");
    static inline const QString CUE_POINT_HIT = QStringLiteral("SliderEvent.cuePointHit");
    static inline const QString CUE_POINT_CLICK = QStringLiteral("SliderEvent.cuePointClick");

    explicit SliderEvent(const QString& type, double cuePoint = 0, bool bubbles = false);
    QUORB_EVENT_CLONE(SliderEvent)

    double cuePoint() const { return _cuePoint; }

private:
    double _cuePoint;
};
