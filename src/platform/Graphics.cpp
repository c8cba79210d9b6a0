/*
 * Records drawing calls as shapes and replays them in order. Each shape keeps the brush and pen in
 * force when it was added, so later style changes leave it alone. Line segments gather in one
 * pending path until flushLine() turns it into a shape; paint() and bounds() include that path
 * while it is still open.
 */
#include "platform/Graphics.h"

#include <QPainter>

namespace {
QColor colorOf(quint32 rgb, qreal alpha)
{
    // QColor ignores the alpha byte of a QRgb, so alpha is set apart and clamped: 1.5 becomes 1.0.
    QColor c(QRgb(rgb & 0xFFFFFF));
    c.setAlphaF(std::clamp(alpha, 0.0, 1.0));
    return c;
}
} // namespace

void Graphics::clear()
{
    _shapes.clear();
    _line = QPainterPath();
    _brush = Qt::NoBrush;
    _pen = Qt::NoPen;
    changed();
}

void Graphics::beginFill(quint32 rgb, qreal alpha)
{
    // The pending line must be stored before the brush changes, or it would take on the new fill.
    flushLine();
    _brush = QBrush(colorOf(rgb, alpha));
}

void Graphics::beginFill(const QBrush& brush)
{
    flushLine();
    _brush = brush;
}

void Graphics::endFill()
{
    flushLine();
    _brush = Qt::NoBrush;
}

void Graphics::lineStyle(qreal thickness, quint32 rgb, qreal alpha)
{
    flushLine();
    if (thickness < 0) {
        _pen = Qt::NoPen;
        return;
    }
    _pen = QPen(colorOf(rgb, alpha), thickness);
    _pen.setJoinStyle(Qt::RoundJoin);
    _pen.setCapStyle(Qt::RoundCap);
}

void Graphics::drawRect(qreal x, qreal y, qreal width, qreal height)
{
    QPainterPath p;
    p.addRect(x, y, width, height);
    // Normalizing turns a negative size around: x 10 with width -10 becomes x 0 with width 10.
    add(p, QRectF(x, y, width, height).normalized());
}

void Graphics::drawRoundRect(qreal x, qreal y, qreal width, qreal height, qreal ellipseWidth, qreal ellipseHeight)
{
    // A negative height stands for round corners; a width of 20 then gives both radii 10.
    if (ellipseHeight < 0)
        ellipseHeight = ellipseWidth;
    QPainterPath p;
    p.addRoundedRect(x, y, width, height, ellipseWidth / 2, ellipseHeight / 2);
    add(p);
}

void Graphics::drawCircle(qreal x, qreal y, qreal radius)
{
    QPainterPath p;
    p.addEllipse(QPointF(x, y), radius, radius);
    add(p);
}

void Graphics::drawEllipse(qreal x, qreal y, qreal width, qreal height)
{
    QPainterPath p;
    p.addEllipse(x, y, width, height);
    add(p);
}

void Graphics::drawPath(const QPainterPath& path)
{
    add(path);
}

void Graphics::moveTo(qreal x, qreal y)
{
    _line.moveTo(x, y);
}

void Graphics::lineTo(qreal x, qreal y)
{
    if (_line.elementCount() == 0)
        _line.moveTo(0, 0);
    _line.lineTo(x, y);
    changed();
}

void Graphics::add(const QPainterPath& path, std::optional<QRectF> rect)
{
    // Flushing first keeps the stacking order: lines drawn earlier stay beneath the new shape.
    flushLine();
    _shapes.push_back({path, _brush, _pen, rect});
    changed();
}

void Graphics::flushLine()
{
    // A path holding just a moveTo counts as empty and is kept, so a style change between moveTo()
    // and lineTo() does not lose the starting point.
    if (_line.isEmpty())
        return;
    _shapes.push_back({_line, _brush, _pen, std::nullopt});
    _line = QPainterPath();
}

void Graphics::paint(QPainter* painter) const
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    for (const Shape& s : _shapes) {
        painter->setBrush(s.brush);
        painter->setPen(s.pen);
        // The rectangle shortcut serves only shapes without an outline; stroked ones take the
        // path.
        if (s.rect && s.pen.style() == Qt::NoPen)
            painter->drawRect(*s.rect);
        else
            painter->drawPath(s.path);
    }
    if (!_line.isEmpty()) {
        painter->setBrush(_brush);
        painter->setPen(_pen);
        painter->drawPath(_line);
    }
    painter->restore();
}

QRectF Graphics::bounds() const
{
    QRectF r;
    auto grow = [&r](const QPainterPath& path, const QPen& pen) {
        QRectF b = path.boundingRect();
        if (pen.style() != Qt::NoPen) {
            // A stroke lies half outside its path: a 100 by 50 rectangle at the origin with a pen
            // of 4 gives bounds from -2, -2 with size 104 by 54.
            const qreal half = pen.widthF() / 2;
            b.adjust(-half, -half, half, half);
        }
        r = r.united(b);
    };
    for (const Shape& s : _shapes)
        grow(s.path, s.pen);
    if (!_line.isEmpty())
        grow(_line, _pen);
    return r;
}

bool Graphics::containsPoint(const QPointF& point) const
{
    // Outlines and the pending line do not count as hits.
    for (const Shape& s : _shapes)
        if (s.brush.style() != Qt::NoBrush && s.path.contains(point))
            return true;
    return false;
}

void Graphics::changed()
{
    if (_changed)
        _changed();
}
