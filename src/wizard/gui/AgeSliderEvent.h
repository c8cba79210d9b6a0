#pragma once

#include "platform/Event.h"

// The age picker's change notice; carries no data (the receiver reads `value`).
class AgeSliderEvent : public Event
{
public:
    static inline const QString SLIDER_CHANGED = QStringLiteral("AgeSliderEvent.SLIDER_CHANGED");

    using Event::Event;
    QUORB_EVENT_CLONE(AgeSliderEvent)
};
