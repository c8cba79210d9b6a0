#pragma once

#include <QTransform>

// The scale at which an image was last painted, to tell a zoom (a size that
// changes from one frame to the next) from a picture at rest. A zoom is
// drawn filtered from its atlas in every frame: a scaled copy made for a
// size the next frame no longer shows costs more than the filtering it saves.
class PaintedScale
{
public:
    // True when `transform` scales or turns otherwise than at the previous
    // call, beyond rounding (never at the first); it is remembered for the
    // next call.
    bool changes(const QTransform& transform);
    // The same, without remembering.
    bool wouldChange(const QTransform& transform) const;

private:
    bool _painted = false;
    qreal _m11 = 1, _m12 = 0, _m21 = 0, _m22 = 1;
};
