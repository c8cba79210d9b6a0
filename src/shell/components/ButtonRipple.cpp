/*
 * Turns pointer events on the background into the ripple's states: hidden at scale 1, or shown and
 * growing. A press runs press(), which starts the growth at the pointer; a release or a move off
 * the background runs reset(). Both first kill the running tween, so one growth at a time acts on
 * the ripple.
 */
#include "shell/components/ButtonRipple.h"

#include "platform/DisplayObject.h"
#include "platform/PointerEvent.h"
#include "platform/Tween.h"

namespace {
Tween::Options eased(const QString& curve)
{
    Tween::Options options;
    options.ease = curve;
    return options;
}
} // namespace

ButtonRipple::ButtonRipple(DisplayObject& background, DisplayObject& ripple)
    : _background(background), _ripple(ripple)
{
    _ripple.setVisible(false);
    _listeners.listen(_background, PointerEvent::MOUSE_DOWN,
                      [this](const Event& e) { press(static_cast<const PointerEvent&>(e).stagePos()); });
    _listeners.listen(_background, PointerEvent::MOUSE_UP, [this](const Event&) {
        _pressed = false;
        reset();
    });
    _listeners.listen(_background, PointerEvent::MOUSE_MOVE, [this](const Event& e) {
        const QPointF local = _background.mapFromScene(static_cast<const PointerEvent&>(e).stagePos());
        // Sliding off puts the ripple away; the press itself still counts
        // until the release.
        if (_pressed && !_background.boundingRect().contains(local))
            reset();
    });
}

void ButtonRipple::press(QPointF stagePos)
{
    _pressed = true;
    Tween::killTweensOf(&_ripple);
    // The event carries a stage position while setPos() works in the parent's coordinates, so the
    // ripple must have a parent by the first press.
    _ripple.setPos(_ripple.parentItem()->mapFromScene(stagePos));
    _ripple.setVisible(true);
    Tween::fromTo(&_ripple, DURATION, {{"scaleX", 1.0}, {"scaleY", 1.0}},
                  {{"scaleX", GROWN_SCALE}, {"scaleY", GROWN_SCALE}}, eased(QStringLiteral("quadOut")));
}

void ButtonRipple::reset()
{
    Tween::killTweensOf(&_ripple);
    _ripple.setUniformScale(1);
    _ripple.setVisible(false);
}
