#pragma once

#include "platform/DisplayObject.h"
#include "wizard/resourceManager/Texture.h"

#include <optional>

// A texture drawn at any size. With a grid (the stretchable centre, in the
// texture's pixels) the corners keep their size, the edges stretch along
// themselves and the centre both ways, so a skin resizes without distorting
// its corners; without one the picture is simply scaled.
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
    Texture _texture;
    std::optional<QRect> _grid;
    QSizeF _size;
};
