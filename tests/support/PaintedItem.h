#pragma once

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QTransform>

// One item's own painting (not its children's) into a fresh picture of
// `size` filled with `background`, through `transform` and with `hints`.
inline QImage paintedItem(QGraphicsItem& item, QSize size, QColor background, const QTransform& transform,
                          QPainter::RenderHints hints = {})
{
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(background);
    QPainter painter(&picture);
    painter.setRenderHints(hints);
    painter.setTransform(transform);
    item.paint(&painter, nullptr, nullptr);
    return picture;
}

// The whole scene from its top-left, as a view of `size` shows it, into a
// fresh picture filled with `background`.
inline QImage renderedScene(QGraphicsScene& scene, QSize size, QColor background)
{
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(background);
    QPainter painter(&picture);
    const QRectF area{QPointF(), QSizeF(size)};
    scene.render(&painter, area, area);
    return picture;
}
