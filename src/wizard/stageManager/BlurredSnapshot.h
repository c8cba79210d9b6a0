#pragma once

#include "platform/DisplayObject.h"

#include <QImage>
#include <vector>

// The modal blur's picture: a snapshot of the stage drawn blurred by a
// radius that moves from frame to frame. Blurring the whole stage anew in
// every frame costs most of a frame; instead the snapshot is blurred once
// for each of LEVELS radii up to the full one, at half its size (a blur
// hides the detail lost) and brought back to full size, and a radius between
// two levels cross-fades them.
// Below the first level the sharp snapshot shows through.
class BlurredSnapshot : public DisplayObject
{
    Q_OBJECT

public:
    static constexpr int LEVELS = 5;

    BlurredSnapshot(QImage snapshot, qreal fullRadius, DisplayObject* parent = nullptr);
    ~BlurredSnapshot() override;

    // Makes the level the radius reaches, if it is not made yet.
    void setBlurRadius(qreal radius);
    qreal blurRadius() const { return _radius; }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    qreal levelRadius(int level) const { return _fullRadius * level / LEVELS; }
    const QImage& level(int level);

    QImage _snapshot;
    QImage _half;
    qreal _fullRadius;
    qreal _radius = 0;
    std::vector<QImage> _levels; // _levels[k - 1]: level k, blurred by levelRadius(k)
};
