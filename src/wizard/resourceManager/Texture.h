#pragma once

#include <QImage>
#include <QRect>
#include <QSizeF>
#include <QString>
#include <memory>
#include <optional>

class QPainter;
class ScaledCopies;

// One named picture inside a loaded atlas: the atlas's pixels (shared by all
// its textures) and the rectangle of this picture. `scale` is how many atlas
// pixels make one stage pixel: a package drawn for a 768-high design shows
// at 820 high with scale 768 / 820, so its pictures cover the scaled design.
struct Texture
{
    QString name;
    std::shared_ptr<const QImage> atlas;
    QRect rect;
    double scale = 1;
    // Set for pictures shown scaled, shared by every copy of the texture.
    std::shared_ptr<ScaledCopies> scaled = nullptr;

    bool isNull() const { return !atlas; }
    QSize size() const { return rect.size(); }
    QSizeF displaySize() const { return QSizeF(rect.size()) / scale; }
    QImage toImage() const { return atlas ? atlas->copy(rect) : QImage(); }
    // The part of the picture that is not fully transparent, in display
    // units from its top-left corner; empty for a clear picture.
    QRectF opaqueBounds() const;

    // Draws the picture into `target` (item units). Where the painter only
    // moves and scales, the picture is put at whole device pixels from its
    // scaled copy; a size that changes from frame to frame (a zoom, told by
    // `zooming`) is scaled from the atlas directly.
    void draw(QPainter& painter, const QRectF& target, bool zooming = false) const;

    // Where `target` lands in whole device pixels under `transform`: its
    // top-left rounded, its size rounded up, so tiles laid edge to edge
    // overlap by a pixel at most and never leave a gap. None where the
    // transform turns or mirrors: copies put there would show upright.
    static std::optional<QRect> uprightPixels(const QTransform& transform, const QRectF& target);
    // Copies `source` of `image` 1:1 with its top-left at device pixel `at`,
    // whatever the painter's transform and smoothing.
    static void blit(QPainter& painter, QPoint at, const QImage& image, const QRect& source);
};
