/*
 * Shows the total line of the calculator: a description on the left and the amount on the right,
 * green, or red for a gap. The labels are made only when the object is first added to the stage.
 * Amount and future flag may be set earlier; they are stored, and updateTotalValue does nothing
 * until the labels exist. Later changes take effect at once through the same method.
 */
#include "calculator/CalcTotal.h"

#include "calculator/CalcCurrencyFormatter.h"
#include "calculator/CalcLabel.h"
#include "platform/TextField.h"
#include "shell/DimensionsUtil.h"
#include "shell/ShapeUtil.h"
#include "shell/whitelabel/R.h"

#include <cmath>
#include <limits>

CalcTotal::CalcTotal(int totalW, int totalH, bool smartphone)
    : _smartphone(smartphone), _scale(DimensionsUtil::instance().getFactor()),
      _width(smartphone ? totalW : int(std::trunc(totalW * _scale))), _height(int(std::trunc(totalH * _scale))),
      _totalValue(std::numeric_limits<double>::quiet_NaN())
{
    _listeners.listen(*this, ADDED_TO_STAGE, [this](const Event&) {
        // Being added to the stage again must not build a second background and second labels.
        if (_bgShape)
            return;
        _bgShape = addChild(ShapeUtil::drawRect(_width, _height, getColor(R::colors.calculatorTotalGrey), 1));
        initUI();
    });
}

QString CalcTotal::formatDescLabelText(const QString& text) const
{
    return CalcLabel::withBreak(text, _smartphone);
}

void CalcTotal::initUI()
{
    _descLabel = CalcLabel::add(*this, _scale);
    CalcLabel::set(*_descLabel, formatDescLabelText(getString(QStringLiteral("@strings/calcTotalSumDescription"))),
                   getStyle(QStringLiteral("@styles/calcTotalSumDescriptionGreen")));
    _totalSumLabel = CalcLabel::add(*this, _scale);
    // Shows an amount that was set before the labels existed. With none set, the description keeps
    // the neutral text given above and the amount stays empty.
    updateTotalValue();
    _descLabel->setPos(30 * _scale, CalcLabel::centred(_height, _descLabel->height()));
    placeAmount();
}

void CalcTotal::placeAmount()
{
    // Aligned by the right edge, so it has to run after each change of the amount's text: at scale
    // 1 in a width of 600, a label 120 wide starts at 451.
    _totalSumLabel->setPos(_width - _totalSumLabel->width() - 29 * _scale,
                           CalcLabel::centred(_height, _totalSumLabel->height()));
}

void CalcTotal::setTotalValue(double value)
{
    _totalValue = value;
    updateTotalValue();
}

void CalcTotal::setIsFuture(bool future)
{
    _isFuture = future;
    updateTotalValue();
}

void CalcTotal::updateTotalValue()
{
    // NaN means no amount; labels already filled then keep their text.
    if (_totalSumLabel && !std::isnan(_totalValue)) {
        // Zero is no gap and gets the green look.
        const bool gap = _totalValue < 0;
        CalcLabel::set(*_totalSumLabel, CalcCurrencyFormatter::numberToEuro(_totalValue),
                       getStyle(gap ? QStringLiteral("@styles/calcTotalSumValueRed")
                                    : QStringLiteral("@styles/calcTotalSumValueGreen")));
        // Sign and time together pick one of four texts; a present total without a gap uses the
        // same one as initUI.
        QString wording;
        if (gap)
            wording = _isFuture ? QStringLiteral("@strings/calcTotalSumDescriptionGap")
                                : QStringLiteral("@strings/calcTotalSumDescriptionGapPresent");
        else
            wording = _isFuture ? QStringLiteral("@strings/calcTotalSumDescriptionGapPositive")
                                : QStringLiteral("@strings/calcTotalSumDescription");
        CalcLabel::set(*_descLabel, formatDescLabelText(getString(wording)),
                       getStyle(gap ? QStringLiteral("@styles/calcTotalSumDescriptionRed")
                                    : QStringLiteral("@styles/calcTotalSumDescriptionGreen")));
        placeAmount();
    }
    // The new wording may have another height, for example through a line break on phones, so the
    // description is centred again.
    if (_descLabel)
        _descLabel->setY(CalcLabel::centred(_height, _descLabel->height()));
}
