#include "platform/AheadPicture.h"
#include "support/PictureDifference.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {

// A picture with detail in every pixel and a see-through part, so a
// different filter, band seam or blend shows; in a clear one-pixel ring, as
// turned pictures are drawn (where an unsmoothed edge falls on a pixel's
// centre, the engine may take it or not).
QImage pattern()
{
    QImage picture(300, 200, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    for (int y = 1; y < picture.height() - 1; ++y)
        for (int x = 1; x < picture.width() - 1; ++x) {
            const int a = x < 40 ? 128 : 255;
            picture.setPixel(x, y, qPremultiply(qRgba((x * 7) & 255, (y * 5) & 255, (x ^ y) & 255, a)));
        }
    return picture;
}

QImage background()
{
    QImage device(400, 320, QImage::Format_ARGB32_Premultiplied);
    device.fill(QColor(30, 90, 160));
    return device;
}

const QTransform turned = QTransform().translate(60, 40).rotate(-7).scale(0.9, 0.9);

void drawPicture(QPainter& painter, const QImage& picture)
{
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QPointF(), picture);
}

QImage drawnDirectly(const QImage& picture, qreal opacity)
{
    QImage device = background();
    QPainter painter(&device);
    painter.setOpacity(opacity);
    painter.setTransform(turned);
    drawPicture(painter, picture);
    return device;
}

} // namespace

TEST(AheadPicture, LaidOnItShowsWhatTheItemWouldHaveDrawnItself)
{
    const QImage picture = pattern();
    const QRect box = turned.mapRect(QRectF(picture.rect())).toAlignedRect();
    for (qreal opacity : {1.0, 0.6}) {
        AheadPicture ahead;
        ahead.start(turned, box, [picture](QPainter& layer) { drawPicture(layer, picture); });
        QImage device = background();
        QPainter painter(&device);
        painter.setOpacity(opacity);
        painter.setTransform(turned);
        ASSERT_TRUE(ahead.layOn(painter));
        painter.end();
        EXPECT_LE(pictureDifference(device, drawnDirectly(picture, opacity)).largest, 1) << "opacity " << opacity;
    }
}

TEST(AheadPicture, IsLaidOnOnlyAtTheTransformItWasStartedWithAndOncePerStart)
{
    const QImage picture = pattern();
    AheadPicture ahead;
    ahead.start(turned, QRect(0, 0, 400, 320), [picture](QPainter& layer) { drawPicture(layer, picture); });
    QImage device = background();
    QPainter painter(&device);
    painter.setTransform(QTransform(turned).translate(1, 0));
    EXPECT_FALSE(ahead.layOn(painter)) << "the item moved since the frame began";
    EXPECT_EQ(device, background()) << "and nothing was drawn";
    painter.setTransform(turned);
    EXPECT_TRUE(ahead.layOn(painter));
    EXPECT_FALSE(ahead.layOn(painter)) << "a second paint of the same frame is not the picture's";

    ahead.start(turned, QRect(), [picture](QPainter& layer) { drawPicture(layer, picture); });
    EXPECT_FALSE(ahead.layOn(painter)) << "nothing of it on the device";
}
