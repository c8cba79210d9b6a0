#pragma once

#include <QString>

// One piece of the deferred-compensation panel's stacked bar and its legend
// entry: a share in percent of the expenses at pension start.
struct CalcConsiderationConversionVO
{
    // Normal variant.
    static constexpr int ID_PENSION = 0;
    static constexpr int ID_OPERATIONAL_PENSION = 1;
    static constexpr int ID_ADDITIONAL_PENSION = 2;
    static constexpr int ID_CURRENT = 3;
    static constexpr int ID_FUTURE = 4;
    static constexpr int ID_SUPPLYGAP = 5;
    // Capital-conversion variant.
    static constexpr int ID_CAPITAL_PENSION = 0;
    static constexpr int ID_CAPITAL_OPERATIONAL_PENSION = 1;
    static constexpr int ID_CAPITAL_CURRENT = 2;
    static constexpr int ID_CAPITAL_POWER_CURRENT = 3;
    static constexpr int ID_CAPITAL_POWER_FUTURE = 4;
    static constexpr int ID_CAPITAL_SUPPLYGAP = 5;

    int id = 0; // its place in the list; the chart keys its pieces by it
    QString label;
    double initialValue = 0;
    double value = 0;
    quint32 color = 0;
};
