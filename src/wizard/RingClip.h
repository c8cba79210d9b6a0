#pragma once

#include <QPainterPath>
#include <QPointF>

// The clip of a turned round picture: the ring between the circle of
// `outer` and the circle of `inner` about `centre`, as polygons that keep to
// the safe side of each circle (the outer one around it, the hole inside
// its circle), so the clip never cuts off a visible pixel nor uncovers a
// hidden one. Without a hole (inner 0) it is the outer disc.
class RingClip
{
public:
    static constexpr int CORNERS = 128;

    static QPainterPath path(QPointF centre, qreal outer, qreal inner);
};
