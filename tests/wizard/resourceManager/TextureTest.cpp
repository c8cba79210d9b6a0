#include "wizard/resourceManager/ScaledCopies.h"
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
    return Texture{QStringLiteral("t"), atlas, atlas->rect(), 2, std::make_shared<ScaledCopies>()};
}

// Draws in `frames` frames of the app's clock, at each of `zooms` in every frame.
void drawFrames(const Texture& t, QImage& into, std::initializer_list<qreal> zooms, int frames)
{
    for (int i = 0; i < frames; ++i) {
        Clock::instance().advance(16);
        for (qreal zoom : zooms) {
            QPainter painter(&into);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.scale(zoom, zoom);
            t.draw(painter, QRectF(QPointF(), t.displaySize()));
        }
    }
}

void drawFrames(const Texture& t, QImage& into, qreal zoom, int frames)
{
    drawFrames(t, into, {zoom}, frames);
}

qint64 copyKey(const Texture& t, QSize size)
{
    const QImage* copy = t.scaled->find(size);
    return copy ? copy->cacheKey() : 0;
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
    EXPECT_TRUE(opaque.scaled->count() == 0) << "a size asked in one frame only may be a zoom passing through";
    drawFrames(opaque, into, 1, 1);
    ASSERT_TRUE(opaque.scaled->find(QSize(20, 10)));
    EXPECT_EQ(opaque.scaled->find(QSize(20, 10))->format(), QImage::Format_RGB32) << "no see-through pixel: drawn as a copy of rows";
    EXPECT_EQ(into.pixel(5, 5), QColor(Qt::red).rgba());

    const Texture clear = texture(QColor(0, 0, 255, 128));
    drawFrames(clear, into, 1, 2);
    ASSERT_TRUE(clear.scaled->find(QSize(20, 10)));
    EXPECT_EQ(clear.scaled->find(QSize(20, 10))->format(), QImage::Format_ARGB32_Premultiplied);
}

TEST(Texture, APictureZoomedFarPastItsTargetKeepsNoCopy)
{
    // Zoomed 20 times, the copy would be 400 x 200: eight times the target.
    QImage into(100, 100, QImage::Format_ARGB32_Premultiplied);
    into.fill(Qt::black);
    const Texture t = texture(Qt::green);
    drawFrames(t, into, 1, 2);
    ASSERT_EQ(t.scaled->count(), 1u);
    drawFrames(t, into, 20, 20);
    EXPECT_TRUE(t.scaled->count() == 0) << "the smaller copy, out of use, is let go, no larger one is made";
    EXPECT_EQ(into.pixel(99, 99), QColor(Qt::green).rgba()) << "drawn from the atlas instead";
}

TEST(Texture, EveryImageOfAPictureSharesItsCopiesAndTheCopiesInUseStay)
{
    QImage into(100, 100, QImage::Format_ARGB32_Premultiplied);
    const Texture picture = texture(Qt::red);
    drawFrames(picture, into, 1, 2);
    const qint64 made = copyKey(picture, QSize(20, 10));
    ASSERT_NE(made, 0);

    // An image made again of the same picture (a layer back in the view).
    const Texture again = picture;
    drawFrames(again, into, 1, 1);
    EXPECT_EQ(copyKey(again, QSize(20, 10)), made) << "found, not made again";

    // Two images at two sizes in every frame: both copies are kept.
    drawFrames(picture, into, {1, 2}, 3);
    const qint64 large = copyKey(picture, QSize(40, 20));
    ASSERT_NE(large, 0);
    drawFrames(picture, into, {1, 2}, 5);
    EXPECT_EQ(copyKey(picture, QSize(20, 10)), made);
    EXPECT_EQ(copyKey(picture, QSize(40, 20)), large);
}

TEST(Texture, ACopyOutOfUseGoesWhenAnotherSizeIsMadeAndCopiesInUseAreNeverEvicted)
{
    QImage into(100, 100, QImage::Format_ARGB32_Premultiplied);
    const Texture picture = texture(Qt::red);
    drawFrames(picture, into, 1, 2);
    drawFrames(picture, into, 2, 30); // the small size is out of use for 450 ms
    EXPECT_EQ(picture.scaled->count(), 2u) << "nothing is let go before another size is made";
    drawFrames(picture, into, 3, 2);
    EXPECT_EQ(copyKey(picture, QSize(20, 10)), 0) << "out of use";
    EXPECT_NE(copyKey(picture, QSize(40, 20)), 0) << "drawn 32 ms ago: still in use";
    EXPECT_NE(copyKey(picture, QSize(60, 30)), 0);

    // Four sizes in use at once: three copies, the fourth drawn from the atlas.
    drawFrames(picture, into, {1, 2, 3, 4}, 4);
    EXPECT_EQ(picture.scaled->count(), 3u);
    const qint64 first = copyKey(picture, QSize(40, 20));
    drawFrames(picture, into, {1, 2, 3, 4}, 4);
    EXPECT_EQ(copyKey(picture, QSize(40, 20)), first) << "no copy in use is made again";
    EXPECT_EQ(into.pixel(79, 39), QColor(Qt::red).rgba());
}

// Mirrored, a picture at rest shows mirrored: its copies are upright, so
// they are not what a mirrored painter draws.
TEST(Texture, AMirroredPictureAtRestShowsMirrored)
{
    for (qreal scale : {1.0, 2.0}) {
        auto atlas = std::make_shared<QImage>(40, 20, QImage::Format_ARGB32_Premultiplied);
        atlas->fill(Qt::red);
        QPainter(atlas.get()).fillRect(20, 0, 20, 20, Qt::blue);
        const Texture t{QStringLiteral("t"), atlas, atlas->rect(), scale, std::make_shared<ScaledCopies>()};
        QImage into(100, 40, QImage::Format_ARGB32_Premultiplied);
        for (int frame = 0; frame < 3; ++frame) {
            Clock::instance().advance(16);
            into.fill(Qt::black);
            QPainter painter(&into);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.setTransform(QTransform(-1, 0, 0, 1, 60, 0));
            t.draw(painter, QRectF(QPointF(), t.displaySize()));
        }
        const qreal width = t.displaySize().width();
        EXPECT_EQ(into.pixelColor(int(60 - width) + 2, 5), QColor(Qt::blue)) << scale;
        EXPECT_EQ(into.pixelColor(58, 5), QColor(Qt::red)) << scale;
    }
}

// Two pictures laid edge to edge, zooming (drawn from the atlas each frame)
// on a painter that antialiases, as the stage's does: the pixels along their
// shared edge are the pictures', with nothing of the red beneath showing.
TEST(Texture, PicturesEdgeToEdgeShowNoSeamWhileTheyZoom)
{
    const Texture green = texture(QColor(0, 160, 0));
    for (const qreal zoom : {1.37, 2.21, 0.73}) {
        QImage into(100, 40, QImage::Format_ARGB32_Premultiplied);
        into.fill(Qt::red);
        QPainter painter(&into);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.translate(3.3, 2.6);
        painter.scale(zoom, zoom);
        const QSizeF tile = green.displaySize();
        for (int i = 0; i < 2; ++i)
            green.draw(painter, QRectF(QPointF(i * tile.width(), 0), tile), true);
        painter.end();
        const int edge = int(3.3 + tile.width() * zoom);
        for (int x = edge - 1; x <= edge + 1; ++x)
            EXPECT_EQ(into.pixel(x, 5), QColor(0, 160, 0).rgba()) << "zoom " << zoom << ", column " << x;
    }
}
