#pragma once

#include <QBrush>
#include <QPainterPath>
#include <QPen>
#include <QRectF>
#include <functional>
#include <optional>
#include <vector>

class QPainter;

// The vector drawing of one display object: filled and stroked shapes in the
// object's own coordinates, replayed when the object paints. Colours are
// 0xRRGGBB values with a separate alpha, as the brand resources give them.
class Graphics
{
public:
    void clear();
    void beginFill(quint32 rgb, qreal alpha = 1.0);
    void beginFill(const QBrush& brush);
    void endFill();
    // A thickness below zero turns the outline off.
    void lineStyle(qreal thickness = -1, quint32 rgb = 0, qreal alpha = 1.0);

    void drawRect(qreal x, qreal y, qreal width, qreal height);
    // ellipseWidth/Height are the diameters of the rounded corners.
    void drawRoundRect(qreal x, qreal y, qreal width, qreal height, qreal ellipseWidth, qreal ellipseHeight = -1);
    void drawCircle(qreal x, qreal y, qreal radius);
    void drawEllipse(qreal x, qreal y, qreal width, qreal height);
    void drawPath(const QPainterPath& path);
    void moveTo(qreal x, qreal y);
    void lineTo(qreal x, qreal y);

    void paint(QPainter* painter) const;
    QRectF bounds() const;
    bool isEmpty() const { return _shapes.empty() && _line.isEmpty(); }
    // Does a point of the object's coordinates lie on a filled shape?
    bool containsPoint(const QPointF& point) const;

    // Called after every change; the owning display object repaints.
    void setChangedCallback(std::function<void()> callback) { _changed = std::move(callback); }

private:
    struct Shape
    {
        QPainterPath path;
        QBrush brush;
        QPen pen;
        // Set for a plain rectangle: the raster engine fills one through its
        // rectangle path at about half the cost of the general path's (the
        // edges' coverage differs by a level or two at most).
        std::optional<QRectF> rect;
    };
    void add(const QPainterPath& path, std::optional<QRectF> rect = std::nullopt);
    void flushLine();
    void changed();

    std::vector<Shape> _shapes;
    QBrush _brush = Qt::NoBrush;
    QPen _pen = Qt::NoPen;
    QPainterPath _line;
    std::function<void()> _changed;
};
