#include "wizard/PhotoShadow.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {
// The cover's own edge fades out over a pixel (and may fall between
// pixels): the shadow goes on that far beneath it, so nothing of the stage
// shows through the seam.
constexpr qreal UNDERLAP_PIXELS = 1.5;
} // namespace

PhotoShadow::PhotoShadow(QSizeF size, DisplayObject* parent) : DisplayObject(parent), _size(size)
{
}

QRectF PhotoShadow::boundingRect() const
{
    return QRectF(QPointF(-_size.width() / 2, -_size.height() / 2), _size);
}

void PhotoShadow::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(Qt::black);
    painter->drawPath(visiblePart(painter->worldTransform()));
    painter->restore();
}

QPainterPath PhotoShadow::visiblePart(const QTransform& deviceTransform) const
{
    QPainterPath shadow;
    shadow.addRect(boundingRect());
    if (!_cover || !_cover->isVisible() || _cover->effectiveOpacity() < 1)
        return shadow;
    bool related = false;
    const QTransform coverToShadow = _cover->itemTransform(this, &related);
    const qreal devicePerCoverUnit = std::sqrt(std::abs((coverToShadow * deviceTransform).determinant()));
    if (!related || devicePerCoverUnit <= 0)
        return shadow;
    const qreal underlap = UNDERLAP_PIXELS / devicePerCoverUnit;
    const QRectF covered = _cover->boundingRect().adjusted(underlap, underlap, -underlap, -underlap);
    if (covered.isEmpty())
        return shadow;
    QPainterPath hole;
    hole.addPolygon(coverToShadow.map(QPolygonF(covered)));
    hole.closeSubpath();
    return shadow.subtracted(hole);
}
