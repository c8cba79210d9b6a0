/*
 * Adds a rounded value, its text, a caption and two bound labels to the generic slider. The base
 * keeps the raw position, value() rounds it on each read, and setValue refreshes the amount text
 * from the rounded result. The position overrides shift the track right by one grabber radius, so
 * that the grabber fits at both ends, and calcNormValue takes that shift off pointer positions
 * again. setMinimum, setMaximum and the caption switch use the texts without a check, so they need
 * createUI to have run.
 */
#include "calculator/conversion/ConversionSlider.h"

#include "calculator/CalcCurrencyFormatter.h"
#include "calculator/CalcLabel.h"
#include "platform/PointerEvent.h"
#include "platform/TextField.h"
#include "shell/DimensionsUtil.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double BOUNDS_GAP = 12;
constexpr double MAX_TEXT_OVERHANG = 4;
constexpr double VALUE_TEXT_SHIFT = 12;
constexpr double VALUE_TEXT_RISE = 38;
constexpr double CAPTION_GAP = 18;

double trackLength(double width, bool smartphone)
{
    return smartphone ? DimensionsUtil::instance().pxToDp(width) : width;
}

QString amountText(double value)
{
    return CalcCurrencyFormatter::numberToEuroWithoutComma(value) + QLatin1Char(' ');
}
} // namespace

ConversionSlider::ConversionSlider(double width, bool smartphone, double min, double max, double grabberRadius,
                                   double grabberGrownRadius, double roundValue)
    : GenericSlider(trackLength(width, smartphone), min, max, grabberRadius, grabberGrownRadius),
      _smartphone(smartphone), _roundValue(roundValue)
{
}

double ConversionSlider::roundToGrid(double raw, double min, double max, double step)
{
    if (std::isnan(raw))
        return raw;
    double rounded = raw;
    if (step > 0) {
        const double grid = min + std::trunc((raw - min) / step) * step;
        rounded = raw - grid > 0.5 ? grid + step : grid;
    }
    // Rounding up never leaves the bounds; a value written outside them stays there.
    const bool inside = raw >= min && raw <= max;
    // With bounds 0 to 98 and step 5, 97 would round up to 100 and is held at 98.
    return inside && max >= min ? std::clamp(rounded, min, max) : rounded;
}

double ConversionSlider::value() const
{
    return roundToGrid(GenericSlider::value(), _min, _max, _roundValue);
}

void ConversionSlider::setValue(double value)
{
    GenericSlider::setValue(value);
    if (_valueText) {
        CalcLabel::set(*_valueText, amountText(this->value()),
                       getStyle(QStringLiteral("@styles/calcCConversionSliderValue")));
        placeValueText();
    }
}

void ConversionSlider::setMinimum(double min)
{
    // The grabber keeps its amount; the template would keep its place.
    const double raw = GenericSlider::value();
    setMin(min);
    setValue(raw);
    CalcLabel::set(*_minText, amountText(min), getStyle(QStringLiteral("@styles/calcCConversionSliderMinMaxValue")));
    placeBounds();
}

void ConversionSlider::setMaximum(double max)
{
    // Read raw and before the bound changes: the rounded value could move the grabber, and
    // afterwards the same place would mean another amount.
    const double raw = GenericSlider::value();
    setMax(max);
    setValue(raw);
    CalcLabel::set(*_maxText, amountText(max), getStyle(QStringLiteral("@styles/calcCConversionSliderMinMaxValue")));
    placeBounds();
}

void ConversionSlider::resizeTrack(double length)
{
    resize(trackLength(length, _smartphone));
}

qreal ConversionSlider::height() const
{
    return 2 * grabberRadius * scaleY();
}

double ConversionSlider::progressWidth() const
{
    // A value outside the bounds can put _normValue outside 0 to 1, and the fill must not leave
    // the track.
    return std::clamp(_normValue, 0.0, 1.0) * _size;
}

double ConversionSlider::calcNormValue(const PointerEvent& event, unsigned radius)
{
    const double x = mapFromScene(event.stagePos()).x();
    // With a radius of 15 and a track of 200, a pointer at x 115 gives 0.5 and one left of the
    // track gives 0. The size check keeps a track without length from dividing by zero.
    return _size > 0 ? std::min(1.0, std::max(0.0, x - radius) / _size) : 0;
}

void ConversionSlider::positionGrabber(DisplayObject* grabber, unsigned)
{
    grabber->setPos(_size * _normValue + grabberRadius, grabberRadius);
}

void ConversionSlider::positionForeground(DisplayObject* foreground, unsigned)
{
    foreground->setPos(grabberRadius, grabberRadius - TRACK_THICKNESS / 2);
}

void ConversionSlider::positionBackground(DisplayObject* background, unsigned)
{
    background->setPos(grabberRadius, grabberRadius - TRACK_THICKNESS / 2);
}

void ConversionSlider::setColors()
{
    GenericSlider::setColors();
    _backgroundColor = TRACK_COLOR;
}

TextField* ConversionSlider::addText(const QString& text, const QString& style)
{
    TextField* field = CalcLabel::add(*this, 1); // the slider itself is in dp
    CalcLabel::set(*field, text, getStyle(style));
    return field;
}

void ConversionSlider::createUI()
{
    GenericSlider::createUI();
    const QString bounds = QStringLiteral("@styles/calcCConversionSliderMinMaxValue");
    _minText = addText(QStringLiteral("0"), bounds);
    _maxText = addText(QStringLiteral("0"), bounds);
    _valueText = addText(QStringLiteral("0"), QStringLiteral("@styles/calcCConversionSliderValue"));
    _knobCaption = addText(getString(QStringLiteral("@strings/calcCCSliderKnobCaption")),
                           QStringLiteral("@styles/calcCCSliderKnobCaption"));
}

void ConversionSlider::positionUI()
{
    GenericSlider::positionUI();
    placeBounds();
    placeValueText();
}

void ConversionSlider::placeBounds()
{
    if (!_minText)
        return;
    const double y = 2 * grabberRadius + BOUNDS_GAP;
    _minText->setPos(-1, y);
    // The slider spans the track plus a radius at each side: with radius 15, track 200 and a text
    // 40 wide, x is 230 - 40 + 4 = 194.
    _maxText->setPos(grabberRadius + _size + grabberRadius - _maxText->width() + MAX_TEXT_OVERHANG, y);
}

void ConversionSlider::placeValueText()
{
    if (!_valueText)
        return;
    const QPointF grabberCentre = _grabber->pos();
    // Kept over the slider, so that an amount at either end stays whole.
    const double rightmost = grabberRadius + _size + grabberRadius - _valueText->width();
    const double x = VALUE_TEXT_SHIFT + grabberCentre.x() - _valueText->width() / 2;
    // The limit at 0 is applied last, so a text wider than the slider starts at the left edge.
    _valueText->setPos(std::max(0.0, std::min(x, rightmost)), grabberCentre.y() - VALUE_TEXT_RISE - _valueText->height());
    const double centreY = _valueText->y() + (_valueText->height() - _knobCaption->height()) / 2;
    const double valueCentreX = _valueText->x() + _valueText->width() / 2;
    // The caption goes to the side with more room: left of an amount in the right half, otherwise
    // right of it.
    const bool rightHalf = valueCentreX > grabberRadius + _size / 2;
    _knobCaption->setPos(rightHalf ? _valueText->x() - CAPTION_GAP - _knobCaption->width()
                                   : _valueText->x() + _valueText->width() + CAPTION_GAP,
                         centreY);
}

void ConversionSlider::setSliderKnobTextfieldVisibility(bool visible)
{
    _knobCaption->setVisible(visible);
    placeValueText();
}

void ConversionSlider::handleMouse(const PointerEvent& event)
{
    // Taken before the base runs, since the base may end the press there; this way the event that
    // ends a drag is stopped too.
    const bool grabbed = event.type() == PointerEvent::MOUSE_DOWN || isPressed();
    GenericSlider::handleMouse(event);
    if (grabbed)
        event.stopPropagation();
}
