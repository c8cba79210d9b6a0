#include "content/HSlider.h"

#include "platform/PointerEvent.h"

#include <algorithm>

double HSlider::calcNormValue(const PointerEvent& event, unsigned radius)
{
    const double x = mapFromScene(event.stagePos()).x();
    return _size > 0 ? std::min(1.0, std::max(0.0, x - radius) / _size) : 0;
}

void HSlider::positionGrabber(DisplayObject* grabber, unsigned radius)
{
    grabber->setPos(radius + _size * _normValue, radius);
}

void HSlider::positionForeground(DisplayObject* foreground, unsigned radius)
{
    foreground->setPos(radius, radius - TRACK_THICKNESS / 2);
}

void HSlider::positionBackground(DisplayObject* background, unsigned radius)
{
    background->setPos(radius, radius - TRACK_THICKNESS / 2);
}

void HSlider::positionCuePoint(DisplayObject* dot, double value)
{
    const double range = _max - _min;
    dot->setPos(grabberRadius + _size * (range != 0 ? value / range : 0), grabberRadius);
}
