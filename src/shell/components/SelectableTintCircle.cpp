/*
 * Draws the circle once and afterwards changes only its scale and its tint, each through a tween
 * of its own, so that growing and recolouring can run side by side.
 */
#include "shell/components/SelectableTintCircle.h"

#include "platform/Tween.h"
#include "shell/ShapeUtil.h"

#include <QColor>

namespace {
Tween::Options eased(const QString& curve)
{
    Tween::Options options;
    options.ease = curve;
    return options;
}
} // namespace

// The radius must not be zero, since the growth factor is a ratio: radius 10 and selectRadius 15
// give 1.5.
SelectableTintCircle::SelectableTintCircle(quint32 color, quint32 tintColor, double radius, double selectRadius,
                                           double value)
    : _color(color), _tintColor(tintColor), _growFactor(selectRadius / radius), _value(value)
{
    ShapeUtil::drawCircle(*this, radius, color);
    // A full tint in the drawn colour looks like no tint, and gives the
    // colour tweens a start value.
    setTint(QColor(QRgb(color)));
    setTintAmount(1.0);
}

void SelectableTintCircle::setSelected(bool selected)
{
    _selected = selected;
    // A tween still running would go on writing the scale against the new one, so it is stopped
    // first. The new tween starts from whatever scale was reached.
    if (_scaleTween)
        _scaleTween->kill();
    const double scale = selected ? _growFactor : 1.0;
    _scaleTween = Tween::to(this, SELECT_TWEEN_DURATION, {{"scaleX", scale}, {"scaleY", scale}},
                            eased(QStringLiteral("elasticInOut")));
}

void SelectableTintCircle::tint()
{
    _tinted = true;
    tweenTintTo(_tintColor);
}

void SelectableTintCircle::normalizeTint()
{
    _tinted = false;
    tweenTintTo(_color);
}

void SelectableTintCircle::tweenTintTo(quint32 color)
{
    if (_tintTween)
        _tintTween->kill();
    _tintTween = Tween::to(this, TINT_TWEEN_DURATION, {{"tint", QColor(QRgb(color))}},
                           eased(QStringLiteral("quadOut")));
}
