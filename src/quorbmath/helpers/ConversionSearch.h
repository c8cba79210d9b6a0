#pragma once

#include <functional>

// The search for the conversion amount that closes the pension gap: a
// false-position estimate between the slider's bounds, then a walk up the
// slider's grid (minimum plus whole steps) from just below the estimate.
//
// The gap function takes the amount with its fraction (it cuts it itself)
// and answers the whole-euro gap, positive for a gap. The result is 0, the
// minimum, the maximum, a grid value, or NaN when no amount is found; it is
// never above the maximum, and no amount that is not a finite number is ever
// passed to the gap function.
class ConversionSearch
{
public:
    using GapFunction = std::function<double(double)>;

    static constexpr int MAX_MISSES = 5;
    static constexpr int MAX_WALK_STEPS = 5;

    static double run(const GapFunction& gap, double minimum, double maximum, double step);
    // Where the walk starts for an estimate: the highest grid value not above
    // it once it is a step above the minimum, else minimum plus a step (the
    // minimum itself for an estimate at the minimum). NaN for a step of 0.
    static double gridStart(double estimate, double minimum, double step);

private:
    static double walk(const GapFunction& gap, double estimate, double minimum, double maximum, double step);
};
