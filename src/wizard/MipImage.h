#pragma once

#include "platform/AheadPicture.h"
#include "platform/DisplayObject.h"
#include "wizard/resourceManager/Texture.h"

#include <QFuture>
#include <vector>

// A picture shown smaller and turned from frame to frame (the pick's
// shrinking photo). Each frame draws from the copy made ahead at the next
// size above the one on screen (full, 1/sqrt 2, 1/2 and so on), so the
// filtered drawing never reads a picture more than 1.42 times as large as
// what it draws: the smooth pre-scaled copy keeps the detail a direct
// bilinear shrink would skip, and the rows read stay few. The copies are
// made on a worker thread as the picture comes and kept with it, so no
// frame waits for one (the full picture stands in until then). Each copy
// lies in a clear one-pixel frame, so its filtered edge is smooth at any
// angle without an antialiased fill. On the raster engine a turned frame is
// painted ahead on a worker as the frame begins (AheadPicture), while the
// scene beneath is drawn.
class MipImage : public DisplayObject
{
    Q_OBJECT

public:
    explicit MipImage(const QImage& picture, DisplayObject* parent = nullptr);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    void paintAhead(QPainter* painter);
    // The picture's rectangle with its level's clear ring, in item units.
    QRectF ringed(const Texture& level) const;
    static std::vector<Texture> smallerLevels(const QImage& picture);
    const Texture& levelFor(qreal deviceScale);

    QSizeF _size;
    std::vector<Texture> _levels; // _levels[k] at 2^(-k/2) of the size
    QFuture<std::vector<Texture>> _smaller; // the levels below the first, until taken
    AheadPicture _ahead;
};
