#pragma once

#include "platform/DisplayObject.h"

#include <QImage>
#include <QPointer>
#include <QPolygonF>
#include <QRegion>
#include <optional>

// The shadow under the pick's shrinking photo: a black rectangle centred on
// its origin. While the photo above it (the cover) is opaque, only the part
// of the shadow beside it is filled: the part beneath never shows, and the
// antialiased fill of a turned rectangle the size of the view costs the
// raster engine several milliseconds a frame.
//
// On the raster engine the shadow is see-through, and a see-through fill is
// blended span by span through the engine's thread pool, waiting on it many
// times a frame. Instead the shape is written opaque (its edge antialiased)
// into a layer of this item's own, only in the rectangles that show, then
// laid onto the device in those rectangles at the item's opacity, which is
// one plain blend of rows each.
class PhotoShadow : public DisplayObject
{
    Q_OBJECT

public:
    explicit PhotoShadow(QSizeF size, DisplayObject* parent = nullptr);

    // The picture lying over the shadow; none (or one on the way out) lets the
    // whole shadow be drawn.
    void setCover(DisplayObject* cover) { _cover = cover; }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    // What of the shadow the cover hides, in item units; none while the
    // cover is away, fading or unrelated.
    std::optional<QPolygonF> coveredPart(const QTransform& deviceTransform) const;
    // The device rectangles the visible part lies in (bands beside a cover
    // lying square in the shadow, else the whole box), within `bounds`.
    QRegion visibleRegion(const QTransform& deviceTransform, const std::optional<QPolygonF>& covered,
                          const QRect& bounds) const;
    void paintThroughLayer(QPainter& painter, const std::optional<QPolygonF>& covered);

    QSizeF _size;
    QPointer<DisplayObject> _cover;
    QImage _layer; // kept from frame to frame while the shadow shows
};
