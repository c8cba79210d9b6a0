/*
 * Converts between pointer position and normalised value, and places track and grabber, all inset
 * by one grabber radius.
 */
#include "GallerySlider.h"

#include "platform/PointerEvent.h"

double GallerySlider::calcNormValue(const PointerEvent& event, unsigned grabberRadius)
{
    // With _size 200 and radius 20, x = 120 gives 0.5, which positionGrabber turns back into 120.
    return std::clamp((mapFromScene(event.stagePos()).x() - grabberRadius) / _size, 0.0, 1.0);
}

void GallerySlider::positionGrabber(DisplayObject* grabber, unsigned grabberRadius)
{
    grabber->setPos(grabberRadius + _size * _normValue, grabberRadius);
}

void GallerySlider::positionForeground(DisplayObject* foreground, unsigned grabberRadius)
{
    foreground->setPos(grabberRadius, grabberRadius - TRACK_HEIGHT / 2);
}

void GallerySlider::positionBackground(DisplayObject* background, unsigned grabberRadius)
{
    background->setPos(grabberRadius, grabberRadius - TRACK_HEIGHT / 2);
}
