#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <memory>

// One named picture inside a loaded atlas: the atlas's pixels (shared by all
// its textures) and the rectangle of this picture.
struct Texture
{
    QString name;
    std::shared_ptr<const QImage> atlas;
    QRect rect;

    bool isNull() const { return !atlas; }
    QSize size() const { return rect.size(); }
    QImage toImage() const { return atlas ? atlas->copy(rect) : QImage(); }
};
