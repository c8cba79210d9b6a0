/*
 * Computes a decaying sine around 1 and enters it by name in the easing table.
 */
#include "wizard/TransitionsExtd.h"

#include "platform/Easing.h"

#include <cmath>
#include <numbers>

double TransitionsExtd::easeOutElastic1(double ratio)
{
    // The formula alone gives about 0.134 at 0 and 0.9992 at 1, so both ends are pinned.
    if (ratio <= 0 || ratio >= 1)
        return ratio <= 0 ? 0 : 1;
    constexpr double period = 0.5;
    constexpr double shift = period / 3;
    return std::pow(2, -10 * ratio) * std::sin((ratio - shift) * 2 * std::numbers::pi / period) + 1;
}

void TransitionsExtd::registerCurves()
{
    Easing::registerCurve(EASE_OUT_ELASTIC_1, &TransitionsExtd::easeOutElastic1);
}
