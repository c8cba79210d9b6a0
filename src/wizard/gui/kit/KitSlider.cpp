/*
 * Maps between a thumb position and a stepped value. A drag turns the thumb's x into a value with
 * valueAt(), setValue() snaps and clamps it, and placeThumb() moves the thumb to match.
 */
#include "wizard/gui/kit/KitSlider.h"

#include "platform/PointerEvent.h"
#include "wizard/gui/kit/KitButton.h"

#include <cmath>

// Raising the maximum to the minimum and the step to 1 keeps the clamp valid and the divisions by
// _step defined.
KitSlider::KitSlider(QSizeF size, int minimum, int maximum, int step, DisplayObject* parent)
    : DisplayObject(parent), _size(size), _min(minimum), _max(std::max(minimum, maximum)), _step(std::max(1, step)),
      _value(minimum)
{
    setMouseEnabled(false);
}

void KitSlider::setThumb(std::unique_ptr<KitButton> thumb)
{
    delete _thumb;
    _thumb = addChild(std::move(thumb));
    _thumb->addEventListener(PointerEvent::MOUSE_DOWN, [this](const Event& e) {
        _dragStartX = mapFromScene(e.as<PointerEvent>()->stagePos()).x();
        _dragStartThumbX = _thumb->x();
    });
    _thumb->addEventListener(PointerEvent::MOUSE_MOVE, [this](const Event& e) {
        // The whole distance since the press is applied to the starting x, so snapping the thumb
        // adds up no error.
        const qreal dx = mapFromScene(e.as<PointerEvent>()->stagePos()).x() - _dragStartX;
        setValue(valueAt(_dragStartThumbX + dx));
    });
    placeThumb();
}

void KitSlider::setValue(int value)
{
    // With range 0 to 10 and step 5, 8 becomes 5, while 17 becomes 15 and is clamped to 10.
    value = std::clamp(_min + (value - _min) / _step * _step, _min, _max);
    if (value == _value)
        return;
    _value = value;
    placeThumb();
    dispatchEvent(Event(CHANGE));
}

qreal KitSlider::travel() const
{
    return _thumb ? std::max<qreal>(0, _size.width() - _thumb->size().width()) : 0;
}

int KitSlider::valueAt(qreal thumbX) const
{
    if (_max == _min || travel() <= 0)
        return _min;
    // With travel 200, range 0 to 10 and step 5, x = 60 gives 0.6 steps, rounded to 1, so the
    // value is 5.
    const double steps = std::round(thumbX / travel() * (_max - _min) / _step);
    return _min + int(steps) * _step;
}

void KitSlider::placeThumb()
{
    if (!_thumb)
        return;
    const qreal fraction = _max == _min ? 0 : double(_value - _min) / (_max - _min);
    _thumb->setPos(fraction * travel(), (_size.height() - _thumb->size().height()) / 2);
}

QRectF KitSlider::boundingRect() const
{
    return QRectF(QPointF(), _size);
}
