/*
 * Checks a bitmap that keeps its encoded bytes and decodes them on request. A small picture stays
 * decoded after its first use, while one over the size limit lives only as long as some caller
 * holds its image.
 */
#include "shell/whitelabel/LazyBitmap.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace {

QByteArray pngOf(QSize size, QColor colour)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

// Over the size kept decoded: 2100 x 2100 x 4 bytes.
const QSize LARGE(2100, 2100);

} // namespace

TEST(LazyBitmap, SmallPictureStaysDecodedOnceDrawn)
{
    LazyBitmap bitmap(pngOf(QSize(8, 4), Qt::red), QSize(8, 4), 1.0);
    EXPECT_FALSE(bitmap.isDecoded());
    EXPECT_EQ(bitmap.image().pixel(3, 2), qRgb(255, 0, 0));
    EXPECT_TRUE(bitmap.isDecoded());
    EXPECT_EQ(bitmap.image().constBits(), bitmap.image().constBits());
}

TEST(LazyBitmap, LargePictureIsHeldOnlyWhileShownAndDecodesAgain)
{
    // 2100 x 2100 x 4 is 17,640,000 bytes. If the limit were raised above that, the test would
    // stop here and not quietly check the small-picture path.
    ASSERT_GT(qsizetype(LARGE.width()) * LARGE.height() * 4, LazyBitmap::KEEP_DECODED_BYTES);
    LazyBitmap bitmap(pngOf(LARGE, Qt::blue), LARGE, 1.0);
    {
        // These local images keep the pixels alive, and a second request in the meantime shares
        // them.
        const QImage shown = bitmap.image();
        ASSERT_EQ(shown.size(), LARGE);
        EXPECT_TRUE(bitmap.isDecoded());
        const QImage second = bitmap.image(); // another entry for the same file
        EXPECT_EQ(second.constBits(), shown.constBits());
        QImage copy = shown;
        copy.setPixel(0, 0, qRgb(0, 0, 0)); // a copy written to detaches
        EXPECT_EQ(shown.pixel(0, 0), qRgb(0, 0, 255));
    }
    // The block's images are gone, so the pixels are too: the bitmap must not hold on to them
    // itself.
    EXPECT_FALSE(bitmap.isDecoded());
    const QImage again = bitmap.image();
    EXPECT_EQ(again.size(), LARGE);
    EXPECT_EQ(again.pixel(LARGE.width() - 1, LARGE.height() - 1), qRgb(0, 0, 255));
}

TEST(LazyBitmap, UndecodableBytesGiveANullImageEveryTime)
{
    LazyBitmap bitmap(QByteArray("not a picture"), QSize(4, 4), 1.0);
    EXPECT_TRUE(bitmap.image().isNull());
    // The second call shows that a failed decode is neither remembered as a picture nor fatal for
    // later requests.
    EXPECT_TRUE(bitmap.image().isNull());
    EXPECT_FALSE(bitmap.isDecoded());
}
