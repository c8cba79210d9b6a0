#include "wizard/PhotoShadow.h"

#include "platform/PictureRelease.h"
#include "wizard/QuadCoverage.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace {
// The cover's own edge fades out over a pixel (and may fall between
// pixels): the shadow goes on that far beneath it, so nothing of the stage
// shows through the seam.
constexpr qreal UNDERLAP_PIXELS = 1.5;
// An antialiased edge reaches into the pixel beyond the shape's box.
constexpr int EDGE_PIXELS = 1;

// Whether every corner of `polygon` is a corner of its box: it lies square.
bool liesSquare(const QPolygonF& polygon, const QRectF& box)
{
    const auto near = [](qreal a, qreal b) { return std::abs(a - b) < 1e-6; };
    return std::all_of(polygon.begin(), polygon.end(), [&](const QPointF& p) {
        return (near(p.x(), box.left()) || near(p.x(), box.right())) && (near(p.y(), box.top()) || near(p.y(), box.bottom()));
    });
}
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
    const std::optional<QPolygonF> covered = coveredPart(painter->worldTransform());
    const QPaintEngine* engine = painter->paintEngine();
    if (engine && engine->type() == QPaintEngine::Raster && painter->opacity() < 1) {
        paintThroughLayer(*painter, covered);
        return;
    }
    QPainterPath visible;
    visible.addRect(boundingRect());
    if (covered) {
        QPainterPath hole;
        hole.addPolygon(*covered);
        hole.closeSubpath();
        visible = visible.subtracted(hole);
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(Qt::black);
    painter->drawPath(visible);
    painter->restore();
}

QVariant PhotoShadow::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemVisibleHasChanged && !value.toBool())
        PictureRelease::offThread(std::move(_layer)); // shown again only for the next photo
    return DisplayObject::itemChange(change, value);
}

std::optional<QPolygonF> PhotoShadow::coveredPart(const QTransform& deviceTransform) const
{
    if (!_cover || !_cover->isVisible() || _cover->effectiveOpacity() < 1)
        return std::nullopt;
    bool related = false;
    const QTransform coverToShadow = _cover->itemTransform(this, &related);
    const qreal devicePerCoverUnit = std::sqrt(std::abs((coverToShadow * deviceTransform).determinant()));
    if (!related || devicePerCoverUnit <= 0)
        return std::nullopt;
    const qreal underlap = UNDERLAP_PIXELS / devicePerCoverUnit;
    const QRectF covered = _cover->boundingRect().adjusted(underlap, underlap, -underlap, -underlap);
    if (covered.isEmpty())
        return std::nullopt;
    return coverToShadow.map(QPolygonF(covered));
}

QRegion PhotoShadow::visibleRegion(const QTransform& deviceTransform, const std::optional<QPolygonF>& covered,
                                   const QRect& bounds) const
{
    const QRectF shadow = boundingRect();
    const auto onDevice = [&](const QRectF& part) {
        return deviceTransform.mapRect(part).toAlignedRect().adjusted(-EDGE_PIXELS, -EDGE_PIXELS, EDGE_PIXELS, EDGE_PIXELS);
    };
    // Beside a cover lying square in the shadow, the shadow shows in bands
    // along its sides; anything else, in the whole box.
    const QRectF hole = covered ? covered->boundingRect() : QRectF();
    if (!covered || !liesSquare(*covered, hole))
        return QRegion(onDevice(shadow)) & bounds;
    const QRectF inner = hole & shadow;
    if (inner.isEmpty())
        return QRegion(onDevice(shadow)) & bounds;
    const QRectF bands[] = {{shadow.left(), shadow.top(), shadow.width(), inner.top() - shadow.top()},
                            {shadow.left(), inner.bottom(), shadow.width(), shadow.bottom() - inner.bottom()},
                            {shadow.left(), inner.top(), inner.left() - shadow.left(), inner.height()},
                            {inner.right(), inner.top(), shadow.right() - inner.right(), inner.height()}};
    QRegion region;
    for (const QRectF& band : bands)
        if (band.width() > 0 && band.height() > 0)
            region += onDevice(band);
    return region & bounds;
}

// The layer's rectangles that are laid on take the whole shadow; what of it
// falls under the cover there stays hidden beneath it.
void PhotoShadow::paintThroughLayer(QPainter& painter, const std::optional<QPolygonF>& covered)
{
    const QTransform toDevice = painter.worldTransform();
    const QRect device(QPoint(), QSize(painter.device()->width(), painter.device()->height()));
    const QRect box =
        toDevice.mapRect(boundingRect()).toAlignedRect().adjusted(-EDGE_PIXELS, -EDGE_PIXELS, EDGE_PIXELS, EDGE_PIXELS)
        & device;
    if (box.isEmpty())
        return;
    const QRegion region = visibleRegion(toDevice, covered, box).translated(-box.topLeft());
    if (_layer.width() < box.width() || _layer.height() < box.height())
        _layer = QImage(box.size().expandedTo(_layer.size()), QImage::Format_ARGB32_Premultiplied);
    const QTransform toLayer = toDevice * QTransform::fromTranslate(-box.left(), -box.top());
    QuadCoverage::fill(_layer, toLayer.map(QPolygonF(boundingRect())), region);
    painter.save();
    painter.resetTransform();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (const QRect& part : region)
        painter.drawImage(part.topLeft() + box.topLeft(), _layer, part);
    painter.restore();
}
