#pragma once

#include "wizard/gui/GuiMetrics.h"
#include "wizard/SpriteMobile.h"

class KitList;
class KitSlider;

// An age picker for a child: the numbers 0 to 18 in one row, and a raised
// thumb over them that carries the chosen number. A drag moves it number by
// number, a tap on a number moves it there; every change of the value sends
// "AgeSliderEvent.SLIDER_CHANGED".
class AgeSlider : public SpriteMobile
{
    Q_OBJECT

public:
    static constexpr int MAX_AGE = 18;

    explicit AgeSlider(DisplayObject* parent = nullptr);
    ~AgeSlider() override;

    int value() const { return _value; }
    void setValue(int value);

    KitList* list() const { return _list; }
    KitSlider* slider() const { return _slider; }
    // The centre of the thumb in the picker's coordinates.
    QPointF thumbCentre() const;
    QString thumbCaption() const;

    void dispose();

private:
    void onSliderChanged();

    GuiMetrics _m;
    KitList* _list = nullptr;
    KitSlider* _slider = nullptr;
    int _value = 0;
};
