#include "shell/components/SliderEvent.h"

SliderEvent::SliderEvent(const QString& type, bool bubbles, double cuePoint)
    : Event(type, bubbles, false), _cuePoint(cuePoint)
{
}
