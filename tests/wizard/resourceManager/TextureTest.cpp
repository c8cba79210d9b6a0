#include "wizard/resourceManager/Texture.h"

#include "platform/Clock.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {

// A 40 x 20 picture at 2 atlas pixels per stage pixel (shown 20 x 10),
// with its own scaled copy.
Texture texture(QColor fill)
{
    auto atlas = std::make_shared<QImage>(40, 20, QImage::Format_ARGB32_Premultiplied);
    atlas->fill(fill);
    return Texture{QStringLiteral("t"), atlas, atlas->rect(), 2, std::make_shared<Texture::ScaledCopy>()};
}

// Draws in `frames` frames of the app's clock.
void drawFrames(const Texture& t, QImage& into, qreal zoom, int frames)
{
    for (int i = 0; i < frames; ++i) {
        Clock::instance().advance(16);
        QPainter painter(&into);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.scale(zoom, zoom);
        t.draw(painter, QRectF(QPointF(), t.displaySize()));
    }
}

} // namespace

TEST(Texture, AScaledCopyIsMadeOnceASizeIsAskedInASecondFrameInTheFormatItNeeds)
{
    QImage into(100, 100, QImage::Format_ARGB32_Premultiplied);
    const Texture opaque = texture(Qt::red);
    drawFrames(opaque, into, 1, 1);
    {
        QPainter painter(&into); // the same size again within the frame, as the next tile asks
        opaque.draw(painter, QRectF(QPointF(), opaque.displaySize()));
    }
    EXPECT_TRUE(opaque.scaled->image.isNull()) << "a size asked in one frame only may be a zoom passing through";
    drawFrames(opaque, into, 1, 1);
    EXPECT_EQ(opaque.scaled->image.size(), QSize(20, 10));
    EXPECT_EQ(opaque.scaled->image.format(), QImage::Format_RGB32) << "no see-through pixel: drawn as a copy of rows";
    EXPECT_EQ(into.pixel(5, 5), QColor(Qt::red).rgba());

    const Texture clear = texture(QColor(0, 0, 255, 128));
    drawFrames(clear, into, 1, 2);
    EXPECT_EQ(clear.scaled->image.format(), QImage::Format_ARGB32_Premultiplied);
}

TEST(Texture, APictureZoomedFarPastItsTargetKeepsNoCopy)
{
    // Zoomed 20 times, the copy would be 400 x 200: eight times the target.
    QImage into(100, 100, QImage::Format_ARGB32_Premultiplied);
    into.fill(Qt::black);
    const Texture t = texture(Qt::green);
    drawFrames(t, into, 1, 2);
    ASSERT_FALSE(t.scaled->image.isNull());
    drawFrames(t, into, 20, 2);
    EXPECT_TRUE(t.scaled->image.isNull()) << "the smaller copy is let go, no larger one is made";
    EXPECT_EQ(into.pixel(99, 99), QColor(Qt::green).rgba()) << "drawn from the atlas instead";
}
