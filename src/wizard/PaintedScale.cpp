#include "wizard/PaintedScale.h"

bool PaintedScale::changes(const QTransform& transform)
{
    // The linear part alone: a picture moved across the stage keeps its copy.
    const bool changed = _painted && !(transform.m11() == _m11 && transform.m12() == _m12 && transform.m21() == _m21
                                       && transform.m22() == _m22);
    _painted = true;
    _m11 = transform.m11();
    _m12 = transform.m12();
    _m21 = transform.m21();
    _m22 = transform.m22();
    return changed;
}
