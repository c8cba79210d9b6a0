#include "wizard/MipImage.h"

#include "platform/Stage.h"
#include "support/PaintedItem.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {

// A stripe of one pixel black, one white: a direct bilinear shrink by half
// reads every other pixel and keeps one colour, a smooth copy shows grey.
QImage stripes(QSize size)
{
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, x % 2 ? 0xFFFFFFFF : 0xFF000000);
    return picture;
}

QImage drawn(MipImage& image, qreal scale, QSize size)
{
    return paintedItem(image, size, Qt::transparent, QTransform::fromScale(scale, scale));
}

} // namespace

TEST(MipImage, DrawsFromTheCopyOfTheSizeShownOrThePictureItself)
{
    const QImage picture = stripes(QSize(64, 32));
    MipImage image(picture);
    EXPECT_EQ(image.boundingRect(), QRectF(0, 0, 64, 32));
    EXPECT_EQ(drawn(image, 1, picture.size()), picture) << "at its own size the picture's pixels, unchanged";
    const QImage half = drawn(image, 0.5, QSize(32, 16));
    EXPECT_EQ(half, picture.scaled(32, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    for (int x = 1; x < 31; ++x)
        EXPECT_NEAR(qRed(half.pixel(x, 8)), 128, 16) << "a smooth half, not every other stripe; x " << x;
}

TEST(MipImage, ASizeBetweenCopiesIsDrawnFromTheLargerOne)
{
    const QImage picture = stripes(QSize(64, 32));
    MipImage image(picture);
    // 0.6 lies between the copies at 0.71 (45 x 23) and 0.5: it is the
    // smooth 0.71 copy (in its clear frame), shrunk the rest of the way.
    const QImage shown = drawn(image, 0.6, QSize(39, 20));
    QImage copy(47, 25, QImage::Format_ARGB32_Premultiplied);
    copy.fill(Qt::transparent);
    QPainter(&copy).drawImage(1, 1, picture.scaled(45, 23, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    QImage expected(shown.size(), QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::transparent);
    {
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.scale(0.6, 0.6);
        const qreal ring = 64.0 / 45;
        painter.drawImage(QRectF(-ring, -ring, 64 + 2 * ring, 32 + 2 * ring), copy);
    }
    EXPECT_EQ(shown, expected);
}

TEST(MipImage, ATurnedPictureHasASoftEdgeUnderAnAntialiasingPainter)
{
    QImage white(200, 100, QImage::Format_ARGB32_Premultiplied);
    white.fill(Qt::white);
    MipImage image(white);
    const QImage target = paintedItem(image, QSize(260, 160), Qt::black, QTransform().translate(30, 30).rotate(5),
                                      QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // Down a column the top edge passes from black to white: over about a
    // pixel of greys, never in one step.
    for (int x : {60, 120, 180}) {
        int greys = 0, first = -1, last = -1;
        for (int y = 0; y < 80; ++y) {
            const int v = qRed(target.pixel(x, y));
            if (v > 8 && v < 247)
                ++greys;
            if (v > 8 && first < 0)
                first = y;
            if (v < 247)
                last = y;
        }
        EXPECT_GE(greys, 1) << "column " << x;
        EXPECT_LE(last - first, 2) << "column " << x << ": an edge of about a pixel";
        EXPECT_EQ(qRed(target.pixel(x, last + 3)), 255) << "column " << x << ": the picture itself is whole";
    }
}

// On a stage, a turned frame is painted ahead as the frame begins; what the
// stage shows is still the picture as the item draws it, frame after frame.
TEST(MipImage, OnAStageATurnedFrameShowsAsTheItemDrawsIt)
{
    Stage stage;
    stage.setStageSize(QSizeF(320, 240));
    QImage picture = stripes(QSize(200, 120));
    auto* image = new MipImage(picture);
    stage.addItem(image);
    for (qreal turn : {-5.0, -2.5}) {
        image->setTransform(QTransform().translate(60, 50).rotate(turn).scale(0.8, 0.8));
        const QImage shown = renderedScene(stage, QSize(320, 240), Qt::black);
        EXPECT_EQ(shown, paintedItem(*image, shown.size(), Qt::black, image->sceneTransform())) << "turn " << turn;
    }
}
