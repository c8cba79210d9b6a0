#include "wizard/MipImage.h"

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
    QImage target(size, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::transparent);
    QPainter painter(&target);
    painter.scale(scale, scale);
    image.paint(&painter, nullptr, nullptr);
    return target;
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
    // smooth 0.71 copy, shrunk the rest of the way.
    const QImage shown = drawn(image, 0.6, QSize(39, 20));
    QImage expected(shown.size(), QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::transparent);
    {
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.scale(0.6, 0.6);
        painter.drawImage(QRectF(0, 0, 64, 32), picture.scaled(45, 23, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    EXPECT_EQ(shown, expected);
}
