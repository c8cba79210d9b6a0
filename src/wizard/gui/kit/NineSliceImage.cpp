/*
 * Draws a texture at any size, stretching its centre while the borders keep their thickness.
 * paint() prefers a ready image from composedAt(), made for the exact pixel size, and falls back
 * to drawing the slices directly while zooming, when the view is not upright or when no image is
 * ready. Both ways end in drawSlices(), which works in item units.
 */
#include "wizard/gui/kit/NineSliceImage.h"

#include <QPainter>
#include <array>
#include <utility>

NineSliceImage::NineSliceImage(Texture texture, std::optional<QRect> grid, DisplayObject* parent)
    : DisplayObject(parent), _texture(std::move(texture)), _grid(grid), _size(_texture.size())
{
    setMouseEnabled(false);
}

void NineSliceImage::setSize(QSizeF size)
{
    if (size == _size)
        return;
    prepareGeometryChange();
    _size = size;
    // The cache is matched by pixel size alone, but the border proportions depend on _size, so an
    // old image could pass for a current one.
    _composed = {};
    _askedSize = {};
    geometryChanged();
}

QRectF NineSliceImage::boundingRect() const
{
    return QRectF(QPointF(), _size);
}

namespace {

// Three spans along one axis: border, centre, border. When the target is
// smaller than both borders, they shrink in proportion and the centre vanishes.
std::array<qreal, 4> targetEdges(qreal length, qreal first, qreal last)
{
    if (first + last > length) {
        // Borders of 20 and 30 in a length of 25 give a factor of 0.5 and the edges 0, 10, 10, 25.
        const qreal f = first + last > 0 ? length / (first + last) : 0;
        first *= f;
        last *= f;
    }
    return {0, first, length - last, length};
}

} // namespace

void NineSliceImage::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (_texture.isNull() || _size.isEmpty())
        return;
    const QTransform world = painter->worldTransform();
    const bool zooming = _paintedScale.changes(world);
    if (const std::optional<QRect> pixels = Texture::uprightPixels(world, boundingRect()); pixels && !zooming) {
        if (const QImage* composed = composedAt(pixels->size())) {
            Texture::blit(*painter, pixels->topLeft(), *composed, composed->rect());
            return;
        }
    }
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    drawSlices(*painter);
}

const QImage* NineSliceImage::composedAt(QSize size)
{
    if (size.isEmpty())
        return nullptr;
    if (_composed.size() == size)
        return &_composed;
    // The first request for a size only notes it and returns null; a second in a row builds the
    // image. A size that changes with every paint therefore never costs an image.
    if (std::exchange(_askedSize, size) != size)
        return nullptr;
    _composed = QImage(size, QImage::Format_ARGB32_Premultiplied);
    _composed.fill(Qt::transparent);
    QPainter painter(&_composed);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // For an item 200 wide composed at 300 pixels the scale is 1.5, and the borders grow with it.
    painter.scale(size.width() / _size.width(), size.height() / _size.height());
    drawSlices(painter);
    return &_composed;
}

void NineSliceImage::drawSlices(QPainter& painter) const
{
    const QRect r = _texture.rect;
    if (!_grid) {
        painter.drawImage(boundingRect(), *_texture.atlas, r);
        return;
    }
    const QRect g = *_grid;
    // The grid counts from the texture's own corner, not the atlas's. Left plus width is used
    // because QRect::right() lies one less.
    const std::array<int, 4> sx = {0, g.left(), g.left() + g.width(), r.width()};
    const std::array<int, 4> sy = {0, g.top(), g.top() + g.height(), r.height()};
    // A picture 60 wide with its centre from 20 to 40, drawn 540 wide, gets the edges 0, 20, 520,
    // 540.
    const auto tx = targetEdges(_size.width(), sx[1], r.width() - sx[2]);
    const auto ty = targetEdges(_size.height(), sy[1], r.height() - sy[2]);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const QRectF target(tx[col], ty[row], tx[col + 1] - tx[col], ty[row + 1] - ty[row]);
            const QRectF source(r.left() + sx[col], r.top() + sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]);
            // Skips slices without area, such as a centre squeezed to nothing by targetEdges().
            if (!target.isEmpty() && !source.isEmpty())
                painter.drawImage(target, *_texture.atlas, source);
        }
}
