#pragma once

#include <QtGlobal>
#include <algorithm>
#include <cmath>

// Two numbers worked out along different paths, such as a scale taken from
// a turning transform or a transform composed anew in each frame, differ in
// their last bits; a real change moves them by far more.
inline bool sameBeyondRounding(qreal a, qreal b)
{
    return std::abs(a - b) <= 1e-9 * std::max({qreal(1), std::abs(a), std::abs(b)});
}
