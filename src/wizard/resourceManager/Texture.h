#pragma once

#include <QImage>
#include <QRect>
#include <QSizeF>
#include <QString>
#include <memory>
#include <optional>

class QPainter;

// One named picture inside a loaded atlas: the atlas's pixels (shared by all
// its textures) and the rectangle of this picture. `scale` is how many atlas
// pixels make one stage pixel: a package drawn for a 768-high design shows
// at 820 high with scale 768 / 820, so its pictures cover the scaled design.
struct Texture
{
    // The picture smoothly scaled to the size it is drawn at, shared by every
    // copy of the texture: drawing it again is a plain copy of pixels, not a
    // filtered scaling of the atlas in every frame.
    struct ScaledCopy
    {
        QImage image;
        // The size asked for last and the app's time it was first asked: the
        // copy is made once the same size is asked in a later frame, so a
        // zoom (a new size every frame) makes none.
        QSize wanted;
        qint64 wantedSince = 0;
        std::optional<bool> opaque; // of the picture, found out once
    };

    QString name;
    std::shared_ptr<const QImage> atlas;
    QRect rect;
    double scale = 1;
    std::shared_ptr<ScaledCopy> scaled = nullptr; // set for pictures shown scaled

    bool isNull() const { return !atlas; }
    QSize size() const { return rect.size(); }
    QSizeF displaySize() const { return QSizeF(rect.size()) / scale; }
    QImage toImage() const { return atlas ? atlas->copy(rect) : QImage(); }

    // Draws the picture into `target` (item units). Where the painter only
    // moves and scales, the picture is put at whole device pixels from its
    // scaled copy; a size that changes from frame to frame (a zoom) is
    // scaled from the atlas directly.
    void draw(QPainter& painter, const QRectF& target) const;
};
