#pragma once

#include <QGraphicsItem>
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
