/*
 * Turns the total into the bar's amount and description, choosing sign, colour and wording from
 * one test on whether the total is above zero. The mode setter throws for either value.
 */
#include "calculator/conversion/ConversionCalcTotal.h"

#include "calculator/CalcCurrencyFormatter.h"
#include "calculator/CalcLabel.h"
#include "platform/TextField.h"

#include <cmath>
#include <stdexcept>

ConversionCalcTotal::ConversionCalcTotal(int totalW, int totalH, bool smartphone)
    : CalcTotal(totalW, totalH, smartphone)
{
}

void ConversionCalcTotal::setIsFuture(bool)
{
    throw std::logic_error("isFuture is not supported by this class. use class CalcTotal instead!");
}

void ConversionCalcTotal::updateTotalValue()
{
    // While the total is NaN, or before the amount label exists, both texts keep what they last
    // showed.
    if (_totalSumLabel && !std::isnan(_totalValue)) {
        const bool gap = _totalValue > 0;
        // The gap shows with a minus; a surplus as it is. -0 would print "-0,00 €".
        const double shown = _totalValue == 0 ? 0.0 : -_totalValue;
        // A total of 250 appears as -250 in red, a total of -80 as 80 in green, and 0 as a green
        // zero.
        CalcLabel::set(*_totalSumLabel, CalcCurrencyFormatter::numberToEuro(shown),
                       getStyle(gap ? QStringLiteral("@styles/calcTotalSumValueRed")
                                    : QStringLiteral("@styles/calcTotalSumValueGreen")));
        CalcLabel::set(*_descLabel,
                       formatDescLabelText(getString(gap ? QStringLiteral("@strings/calcCCSupplyGap")
                                                         : QStringLiteral("@strings/calcCCSupplyGapPositive"))),
                       getStyle(gap ? QStringLiteral("@styles/calcTotalSumDescriptionRed")
                                    : QStringLiteral("@styles/calcTotalSumDescriptionGreen")));
        placeAmount();
    }
    // Runs even when no amount was written, and after the text change, because the new wording or
    // style can alter the label's height.
    if (_descLabel)
        _descLabel->setY(CalcLabel::centred(_height, _descLabel->height()));
}
