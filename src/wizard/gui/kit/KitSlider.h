#pragma once

#include "platform/DisplayObject.h"

class KitButton;

// The component kit's horizontal slider: a thumb that a drag moves along the
// slider's width in whole steps between a minimum and a maximum, centred
// vertically on the slider. The slider itself takes no taps (what lies
// below it does); every change of the value sends "change".
class KitSlider : public DisplayObject
{
    Q_OBJECT

public:
    static inline const QString CHANGE = QStringLiteral("change");

    KitSlider(QSizeF size, int minimum, int maximum, int step, DisplayObject* parent = nullptr);

    void setThumb(std::unique_ptr<KitButton> thumb);
    KitButton* thumb() const { return _thumb; }
    int value() const { return _value; }
    void setValue(int value);
    int minimum() const { return _min; }
    int maximum() const { return _max; }

    QRectF boundingRect() const override;

private:
    void placeThumb();
    int valueAt(qreal thumbX) const;
    qreal travel() const;

    QSizeF _size;
    int _min, _max, _step;
    int _value;
    KitButton* _thumb = nullptr;
    qreal _dragStartX = 0;
    qreal _dragStartThumbX = 0;
};
