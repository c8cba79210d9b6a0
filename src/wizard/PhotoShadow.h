#pragma once

#include "platform/DisplayObject.h"

#include <QPointer>

// The shadow under the pick's shrinking photo: a black rectangle centred on
// its origin. While the photo above it (the cover) is opaque, only the part
// of the shadow beside it is filled: the part beneath never shows, and the
// antialiased fill of a turned rectangle the size of the view costs the
// raster engine several milliseconds a frame.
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

private:
    // The part of the shadow the cover leaves to be seen, in item units.
    QPainterPath visiblePart(const QTransform& deviceTransform) const;

    QSizeF _size;
    QPointer<DisplayObject> _cover;
};
