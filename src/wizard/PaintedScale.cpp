#include "wizard/PaintedScale.h"

#include "platform/Rounding.h"

bool PaintedScale::wouldChange(const QTransform& transform) const
{
    // The linear part alone: a picture moved across the stage keeps its copy.
    // A scale worked out from a turning transform (its length of a turned
    // unit) differs in its last bits from frame to frame; a zoom changes by
    // far more.
    return _painted
        && !(sameBeyondRounding(transform.m11(), _m11) && sameBeyondRounding(transform.m12(), _m12)
             && sameBeyondRounding(transform.m21(), _m21) && sameBeyondRounding(transform.m22(), _m22));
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
