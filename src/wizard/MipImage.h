#pragma once

#include "platform/DisplayObject.h"
#include "wizard/resourceManager/Texture.h"

#include <vector>

// A picture shown smaller and turned from frame to frame (the pick's
// shrinking photo). Each frame draws from the copy made ahead at the next
// size above the one on screen (full, 1/sqrt 2, 1/2 and so on), so the
// filtered drawing never reads a picture more than 1.42 times as large as
// what it draws: the smooth pre-scaled copy keeps the detail a direct
// bilinear shrink would skip, and the rows read stay few. A copy is made
// the first time its size is needed and kept with the picture. Each copy
// lies in a clear one-pixel frame, so its filtered edge is smooth at any
// angle without an antialiased fill.
class MipImage : public DisplayObject
{
    Q_OBJECT

public:
    explicit MipImage(const QImage& picture, DisplayObject* parent = nullptr);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    const Texture& levelFor(qreal deviceScale);

    QImage _picture; // shared with the caller's, not copied
    QSizeF _size;
    std::vector<Texture> _levels; // _levels[k] at 2^(-k/2) of the size
};
