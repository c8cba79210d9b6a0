#include "wizard/PaintedScale.h"

#include <algorithm>
#include <cmath>

namespace {

// A scale worked out from a turning transform (its length of a turned unit)
// differs in its last bits from frame to frame; a zoom changes by far more.
bool same(qreal a, qreal b)
{
    return std::abs(a - b) <= 1e-9 * std::max({qreal(1), std::abs(a), std::abs(b)});
}

} // namespace

bool PaintedScale::wouldChange(const QTransform& transform) const
{
    // The linear part alone: a picture moved across the stage keeps its copy.
    return _painted && !(same(transform.m11(), _m11) && same(transform.m12(), _m12) && same(transform.m21(), _m21)
                         && same(transform.m22(), _m22));
}

bool PaintedScale::changes(const QTransform& transform)
{
    const bool changed = wouldChange(transform);
    _painted = true;
    _m11 = transform.m11();
    _m12 = transform.m12();
    _m21 = transform.m21();
    _m22 = transform.m22();
    return changed;
}
