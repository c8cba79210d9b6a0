/*
 * Maps between pointer height and normalized value, with 1 at the top of the track and radius as
 * the gap above it.
 */
#include "content/VSlider.h"

#include "platform/PointerEvent.h"

double VSlider::calcNormValue(const PointerEvent& event, unsigned radius)
{
    const double y = mapFromScene(event.stagePos()).y();
    // With size 200 and radius 10, y 60 gives 0.75, and positionGrabber() turns 0.75 back into 60.
    return _size > 0 ? 1 - std::min(1.0, std::max(0.0, y - radius) / _size) : 0;
}

void VSlider::positionGrabber(DisplayObject* grabber, unsigned radius)
{
    grabber->setPos(0, radius + _size - _size * _normValue);
}

void VSlider::positionForeground(DisplayObject* foreground, unsigned radius)
{
    foreground->setPos(-TRACK_THICKNESS / 2, radius + _size - progressHeight());
}

void VSlider::positionBackground(DisplayObject* background, unsigned radius)
{
    background->setPos(-TRACK_THICKNESS / 2, radius);
}
