#pragma once

#include "platform/DisplayObject.h"

#include <QPointer>

class Tween;

// A filled circle that springs to a larger size while selected and can be
// tinted to a second colour and back. The owner attaches a number to it.
class SelectableTintCircle : public DisplayObject
{
    Q_OBJECT

public:
    static constexpr qint64 TINT_TWEEN_DURATION = 500;
    static constexpr qint64 SELECT_TWEEN_DURATION = 1000;

    SelectableTintCircle(quint32 color, quint32 tintColor, double radius, double selectRadius, double value);

    bool selected() const { return _selected; }
    void setSelected(bool selected);
    // Colour tweens toward the tint colour and back to the base colour. (The
    // current tint colour is DisplayObject::tint(), which tint() hides here.)
    void tint();
    void normalizeTint();
    // Whether the last colour tween went toward the tint colour.
    bool tinted() const { return _tinted; }
    double value() const { return _value; }
    double growFactor() const { return _growFactor; }

private:
    void tweenTintTo(quint32 color);

    quint32 _color;
    quint32 _tintColor;
    double _growFactor;
    double _value;
    bool _selected = false;
    bool _tinted = false;
    QPointer<Tween> _scaleTween;
    QPointer<Tween> _tintTween;
};
