#include "wizard/gui/kit/NineSliceImage.h"

#include <QPainter>
#include <array>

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
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect r = _texture.rect;
    if (!_grid) {
        painter->drawImage(boundingRect(), *_texture.atlas, r);
        return;
    }
    const QRect g = *_grid;
    const std::array<int, 4> sx = {0, g.left(), g.left() + g.width(), r.width()};
    const std::array<int, 4> sy = {0, g.top(), g.top() + g.height(), r.height()};
    const auto tx = targetEdges(_size.width(), sx[1], r.width() - sx[2]);
    const auto ty = targetEdges(_size.height(), sy[1], r.height() - sy[2]);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const QRectF target(tx[col], ty[row], tx[col + 1] - tx[col], ty[row + 1] - ty[row]);
            const QRectF source(r.left() + sx[col], r.top() + sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]);
            if (!target.isEmpty() && !source.isEmpty())
                painter->drawImage(target, *_texture.atlas, source);
        }
}
