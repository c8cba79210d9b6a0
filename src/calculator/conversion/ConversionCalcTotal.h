#pragma once

#include "calculator/CalcTotal.h"

// The gap bar at the bottom of the deferred-compensation panel: a positive
// total is a pension gap (red, shown with a minus), zero or below a surplus
// (green).
class ConversionCalcTotal : public CalcTotal
{
    Q_OBJECT

public:
    // `totalW`: pixels on phones, dp on tablets; `totalH`: dp.
    ConversionCalcTotal(int totalW, int totalH, bool smartphone);

    // The bar has no today-or-pension-start mode: throws std::logic_error.
    [[noreturn]] void setIsFuture(bool future);

protected:
    void updateTotalValue() override;
};
