#include "shell/whitelabel/ResourceBitmap.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {

const QRgb BACKGROUND = qRgb(10, 200, 30);

// Black and white pixels in turn: any filtering shows as grey.
QImage checkerboard(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    }
    return picture;
}

QImage drawn(ResourceBitmap& bitmap, const QTransform& transform)
{
    QImage canvas(200, 200, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(BACKGROUND);
    QPainter painter(&canvas);
    painter.setTransform(transform);
    bitmap.paint(&painter, nullptr, nullptr);
    return canvas;
}

bool holdsAt(const QImage& canvas, const QImage& picture, QPoint origin)
{
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (canvas.pixel(origin + QPoint(x, y)) != picture.pixel(x, y))
                return false;
        }
    }
    return true;
}

} // namespace

// A scale that changes the picture's size by less than half a pixel, as the
// splash's rounded decode size and its fitting scales give, copies it 1:1.
TEST(ResourceBitmap, ScaleWithinHalfAPixelDrawsThePictureOneToOne)
{
    const QImage picture = checkerboard(QSize(80, 60));
    ResourceBitmap bitmap(picture);
    const struct
    {
        qreal sx, sy;
        bool oneToOne;
    } cases[] = {{1, 1, true}, {0.995, 1.004, true}, {1.0062, 0.9917, true}, {0.99, 1, false}, {1, 1.01, false}};
    for (const auto& c : cases) {
        const QImage canvas = drawn(bitmap, QTransform(c.sx, 0, 0, c.sy, 20.4, 30.6));
        EXPECT_EQ(holdsAt(canvas, picture, QPoint(20, 31)), c.oneToOne) << c.sx << " " << c.sy;
    }
}

TEST(ResourceBitmap, ARealScaleStillScales)
{
    ResourceBitmap bitmap(checkerboard(QSize(40, 30)));
    const QImage canvas = drawn(bitmap, QTransform::fromScale(2, 2));
    EXPECT_NE(canvas.pixel(79, 59), BACKGROUND);
    EXPECT_EQ(canvas.pixel(81, 61), BACKGROUND);
}

// Only a picture without a visible pixel is left out: a small one with a
// single visible pixel is drawn.
TEST(ResourceBitmap, ClearPictureDrawsNothingAndOneVisiblePixelIsDrawn)
{
    QImage clear(2, 2, QImage::Format_ARGB32_Premultiplied);
    clear.fill(Qt::transparent);
    ResourceBitmap placeholder(clear);
    const QImage untouched = drawn(placeholder, QTransform::fromScale(90, 90));
    EXPECT_EQ(untouched.pixel(0, 0), BACKGROUND);
    EXPECT_EQ(untouched.pixel(150, 150), BACKGROUND);

    QImage dot = clear;
    dot.setPixel(1, 1, qRgba(0, 0, 255, 255));
    placeholder.setImage(dot);
    const QImage shown = drawn(placeholder, QTransform::fromTranslate(5, 5));
    EXPECT_EQ(shown.pixel(6, 6), qRgb(0, 0, 255));
    EXPECT_EQ(shown.pixel(5, 5), BACKGROUND);
}
