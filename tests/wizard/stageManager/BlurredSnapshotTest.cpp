#include "wizard/stageManager/BlurredSnapshot.h"

#include "support/PictureDifference.h"

#include <QGraphicsBlurEffect>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

constexpr int W = 480, H = 320;
constexpr qreal FULL = 10;

// Sharp edges and a thin line, where a blur shows most.
QImage stage()
{
    QImage image(W, H, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    const QColor colours[] = {QColor(0xE04020), QColor(0x20A060), QColor(0x3050D0), QColor(0xF0F0F0)};
    for (int i = 0; i < 4; ++i)
        painter.fillRect(QRectF(i * W / 4.0, 0, W / 4.0, H), colours[i]);
    painter.fillRect(QRect(40, 100, 300, 3), Qt::black);
    return image;
}

// Over the stage it was taken of, as the modal blur lies.
QImage shown(BlurredSnapshot& snapshot)
{
    QGraphicsScene scene(0, 0, W, H);
    scene.addItem(&snapshot);
    QImage image = stage();
    QPainter painter(&image);
    scene.render(&painter, QRectF(image.rect()), scene.sceneRect());
    scene.removeItem(&snapshot);
    return image;
}

// The whole stage blurred at full size by the scene's blur effect.
QImage blurredAtFullSize(const QImage& picture, qreal radius)
{
    QGraphicsScene scene(0, 0, W, H);
    auto* item = scene.addPixmap(QPixmap::fromImage(picture));
    auto* blur = new QGraphicsBlurEffect();
    blur->setBlurRadius(radius);
    item->setGraphicsEffect(blur);
    QImage image = picture.copy();
    QPainter painter(&image);
    scene.render(&painter, QRectF(image.rect()), scene.sceneRect());
    return image;
}

} // namespace

TEST(BlurredSnapshot, WithoutARadiusShowsTheSnapshotItself)
{
    const QImage picture = stage();
    BlurredSnapshot snapshot(picture, FULL);
    snapshot.setBlurRadius(0);
    EXPECT_EQ(pictureDifference(shown(snapshot), picture, 0).largest, 0);
    snapshot.setBlurRadius(-3); // a tween overshooting below 0
    EXPECT_EQ(snapshot.blurRadius(), 0);
}

// Made at half size and cross-faded between its levels, the blur looks as
// the full-size blur of the same radius does, all along the way.
TEST(BlurredSnapshot, LooksLikeTheFullSizeBlurAtEveryRadius)
{
    const QImage picture = stage();
    BlurredSnapshot snapshot(picture, FULL);
    for (const qreal radius : {1.0, 2.0, 3.3, 5.0, 7.7, 10.0}) {
        snapshot.setBlurRadius(radius);
        const PictureDifference d = pictureDifference(shown(snapshot), blurredAtFullSize(picture, radius), 24);
        EXPECT_LT(d.share, 0.03) << "radius " << radius;
        // Blurred: the thin line has spread.
        EXPECT_NE(shown(snapshot).pixel(200, 101), qRgb(0, 0, 0)) << "radius " << radius;
    }
}
