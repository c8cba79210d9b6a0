/*
 * Closes the gap in two stages. First run settles the bounds, then narrows a bracket by
 * interpolation until an estimate lands within one step of an end. From there walk climbs the grid
 * to the first value without a gap. Failure is reported as NaN, which compares unequal even to
 * itself, so callers have to test for it with isnan.
 */
#include "quorbmath/helpers/ConversionSearch.h"

#include <cmath>
#include <limits>

namespace {

constexpr double NOT_FOUND = std::numeric_limits<double>::quiet_NaN();

} // namespace

double ConversionSearch::run(const GapFunction& gap, double minimum, double maximum, double step)
{
    if (gap(0) <= 0) {
        return 0;
    }
    double lo = minimum;
    double hi = maximum;
    double gLo = gap(lo);
    double gHi = gap(hi);
    if (gLo <= 0) {
        return lo;
    }
    // Past this check gLo is above 0 and gHi below 0, so the sign changes between the two ends.
    if (gHi >= 0) {
        return hi;
    }
    double x = lo;
    int misses = 0;
    for (;;) {
        if (gHi == gLo) {
            // No slope left to interpolate on: walk the grid from the latest estimate.
            return walk(gap, hi, minimum, maximum, step);
        }
        // With a gap of 100 at 50 and -100 at 250, x is 50 + 200 / -200 * -100 = 150.
        x = lo + (hi - lo) / (gHi - gLo) * (0 - gLo);
        if (!std::isfinite(x)) {
            return NOT_FOUND;
        }
        const double gx = gap(x);
        const bool near = std::fabs(x - lo) <= step || std::fabs(x - hi) <= step;
        // x lies on lo's side of the sign change, so the old hi becomes lo before x replaces hi;
        // otherwise both ends would have the same sign.
        if (gx * gLo > 0) {
            lo = hi;
            gLo = gHi;
        }
        hi = x;
        gHi = gx;
        if (near) {
            return walk(gap, x, minimum, maximum, step);
        }
        if (++misses > MAX_MISSES) {
            return NOT_FOUND;
        }
    }
}

double ConversionSearch::gridStart(double estimate, double minimum, double step)
{
    // With minimum 10 and step 5, estimate 23 gives 1.6, cut to 1, and a start at 20; estimate 12
    // gives -0.6, cut to 0, and a start at 15.
    const double steps = (estimate - step - minimum) / step;
    if (!std::isfinite(steps)) {
        return NOT_FOUND;
    }
    return minimum + step * (std::trunc(steps) + 1);
}

double ConversionSearch::walk(const GapFunction& gap, double estimate, double minimum, double maximum, double step)
{
    double v = gridStart(estimate, minimum, step);
    for (int count = 0;; ++count) {
        if (!std::isfinite(v)) {
            return NOT_FOUND;
        }
        if (v >= maximum) {
            // The search only walks when the maximum closes the gap.
            return maximum;
        }
        if (gap(v) <= 0) {
            return v;
        }
        if (count >= MAX_WALK_STEPS) {
            return NOT_FOUND;
        }
        v += step;
    }
}
