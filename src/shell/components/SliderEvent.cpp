/*
 * Stores the cue point; type and bubbling go to Event.
 */
#include "shell/components/SliderEvent.h"

SliderEvent::SliderEvent(const QString& type, double cuePoint, bool bubbles)
    : Event(type, bubbles, false), _cuePoint(cuePoint)
{
}
