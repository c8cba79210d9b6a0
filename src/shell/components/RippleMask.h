#pragma once

#include "platform/DisplayObject.h"

// The clip of a button's ripple: an invisible rounded rectangle of the
// button's size that cuts off whatever of its children lies outside, corners
// included, and takes no pointer.
class RippleMask : public DisplayObject
{
    Q_OBJECT

public:
    RippleMask();

    // Corner radius as ShapeUtil takes it (half the corner ellipse).
    void setArea(qreal width, qreal height, qreal cornerRadius);

    QPainterPath shape() const override;

private:
    QPainterPath _area;
};
