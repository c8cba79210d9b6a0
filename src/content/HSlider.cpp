#include "content/HSlider.h"

#include "platform/PointerEvent.h"
#include "shell/components/HitArea.h"

#include <algorithm>
#include <cmath>

HSlider::HSlider(double width, double min, double max) : CuePointSlider(width, min, max)
{
    // The scale on the stage decides how many dp the strip needs.
    _trackListeners.listen(*this, ADDED_TO_STAGE, [this](const Event&) { placeTrackArea(); });
}

void HSlider::createUI()
{
    CuePointSlider::createUI();
    _trackArea = addChildAt(std::make_unique<DisplayObject>().release(), 0);
    // Track and filled part let presses through to the strip beneath; cue
    // dots and the grabber lie above it and keep their own.
    _background->setMouseEnabled(false);
    _foreground->setMouseEnabled(false);
    _trackListeners.listen(*_trackArea, PointerEvent::MOUSE_DOWN,
                           [this](const Event& e) { onTrackPress(static_cast<const PointerEvent&>(e)); });
}

// Over the whole slider, grabber overhang included, centred on the track.
void HSlider::placeTrackArea()
{
    if (!_trackArea)
        return;
    const double unitPx = std::abs(sceneTransform().m22());
    HitArea::cover(*_trackArea, QRectF(0, 0, _size + 2 * grabberRadius, 2 * grabberRadius), unitPx);
}

void HSlider::onTrackPress(const PointerEvent& event)
{
    if (!mouseEnabled())
        return;
    handleMouse(event);
    handleMouse(PointerEvent(PointerEvent::MOUSE_MOVE, event.stagePos(), event.localPos()));
}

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
    placeTrackArea();
}

void HSlider::positionCuePoint(DisplayObject* dot, double value)
{
    const double range = _max - _min;
    dot->setPos(grabberRadius + _size * (range != 0 ? value / range : 0), grabberRadius);
}
