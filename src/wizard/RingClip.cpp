#include "wizard/RingClip.h"

#include <QPolygonF>
#include <cmath>
#include <numbers>

namespace {

// A regular polygon whose corners lie on the circle of `cornerRadius`.
QPolygonF polygon(QPointF centre, qreal cornerRadius)
{
    QPolygonF corners;
    corners.reserve(RingClip::CORNERS + 1);
    for (int i = 0; i < RingClip::CORNERS; ++i) {
        const qreal angle = 2 * std::numbers::pi * i / RingClip::CORNERS;
        corners << centre + QPointF(std::cos(angle), std::sin(angle)) * cornerRadius;
    }
    corners << corners.front();
    return corners;
}

} // namespace

QPainterPath RingClip::path(QPointF centre, qreal outer, qreal inner)
{
    QPainterPath ring;
    ring.setFillRule(Qt::OddEvenFill);
    // Its sides touch the circle: the corners lie outside it.
    ring.addPolygon(polygon(centre, outer / std::cos(std::numbers::pi / CORNERS)));
    if (inner > 0)
        ring.addPolygon(polygon(centre, inner));
    return ring;
}
