#pragma once

#include "shell/components/GenericSlider.h"

class TextField;

// The slider of the conversion amount: a horizontal track in dp, the amount
// over the grabber with a caption beside it, and the bounds under the track
// ends. Its value is the raw position rounded onto the grid of steps counted
// from the minimum, upwards unless the raw value lies no more than 0.5 above
// a grid point; rounding never leaves the bounds, while a value written
// outside them is not pulled in. Make it with
// GenericSlider::create<ConversionSlider>(...).
class ConversionSlider : public GenericSlider
{
    Q_OBJECT

public:
    static constexpr double TRACK_THICKNESS = 10;
    static constexpr quint32 TRACK_COLOR = 0xCCCCCC;

    // `width`: the track length, pixels on phones (turned into dp), dp on tablets.
    ConversionSlider(double width, bool smartphone, double min = 0, double max = 100, double grabberRadius = 15,
                     double grabberGrownRadius = 20, double roundValue = 5);

    // The rounded amount.
    double value() const override;
    void setValue(double value) override;
    void setMinimum(double min);
    void setMaximum(double max);
    double roundValue() const { return _roundValue; }
    void setRoundValue(double step) { _roundValue = step; }
    // `length`: pixels on phones, dp on tablets.
    void resizeTrack(double length);
    qreal height() const override;
    void setSliderKnobTextfieldVisibility(bool visible);

    // The rounding rule alone.
    static double roundToGrid(double raw, double min, double max, double step);

    TextField* valueText() const { return _valueText; }
    TextField* knobCaption() const { return _knobCaption; }
    TextField* minText() const { return _minText; }
    TextField* maxText() const { return _maxText; }

protected:
    double orientedWidth() const override { return _size; }
    double orientedHeight() const override { return TRACK_THICKNESS; }
    double progressWidth() const override;
    double progressHeight() const override { return TRACK_THICKNESS; }
    double calcNormValue(const PointerEvent& event, unsigned radius) override;
    void positionGrabber(DisplayObject* grabber, unsigned radius) override;
    void positionForeground(DisplayObject* foreground, unsigned radius) override;
    void positionBackground(DisplayObject* background, unsigned radius) override;
    void setColors() override;
    void createUI() override;
    void positionUI() override;
    void handleMouse(const PointerEvent& event) override;

private:
    TextField* addText(const QString& text, const QString& style);
    void placeBounds();
    void placeValueText();

    bool _smartphone;
    double _roundValue;
    TextField* _minText = nullptr;
    TextField* _maxText = nullptr;
    TextField* _valueText = nullptr;
    TextField* _knobCaption = nullptr;
};
