#pragma once

#include "platform/DisplayObject.h"
#include "wizard/PaintedScale.h"
#include "wizard/resourceManager/Texture.h"

#include <QImage>
#include <optional>

// A texture drawn at any size. With a grid (the stretchable centre, in the
// texture's pixels) the corners keep their size, the edges stretch along
// themselves and the centre both ways, so a skin resizes without distorting
// its corners; without one the picture is simply scaled.
//
// A skin shown at one size (a popup's panel, a button) is composed once at
// its device size and then copied 1:1 at whole device pixels, wherever it
// moves: its nine filtered pieces are drawn again only while it zooms or
// changes size.
class NineSliceImage : public DisplayObject
{
    Q_OBJECT

public:
    NineSliceImage(Texture texture, std::optional<QRect> grid, DisplayObject* parent = nullptr);

    const Texture& texture() const { return _texture; }
    const std::optional<QRect>& grid() const { return _grid; }
    QSizeF size() const { return _size; }
    void setSize(QSizeF size);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    void drawSlices(QPainter& painter) const;
    // The skin composed at `size` device pixels, made once that size is
    // asked in two paints in a row; null until then.
    const QImage* composedAt(QSize size);

    Texture _texture;
    std::optional<QRect> _grid;
    QSizeF _size;
    PaintedScale _paintedScale;
    QImage _composed;
    QSize _askedSize;
};
