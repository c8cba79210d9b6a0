#pragma once

#include <QImage>
#include <QPainter>
#include <QRadialGradient>

// A disc of radial shading whose rim fades out, about `centre` of a clear
// picture of `size`: the same at any turn about its centre.
inline QImage shadedDisc(QSize size, QPointF centre, qreal radius)
{
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    QRadialGradient shade(centre, radius);
    shade.setColorAt(0, QColor(30, 60, 150));
    shade.setColorAt(0.7, QColor(20, 40, 110));
    shade.setColorAt(1, QColor(20, 40, 110, 0));
    p.fillRect(picture.rect(), shade);
    return picture;
}
