/*
 * Checks that a picture's size can be read from the encoded bytes of PNG and JPEG files, and that
 * foreign or damaged bytes give an invalid size. Sound input is encoded on the spot, and the
 * damaged input is mostly cut or patched from it.
 */
#include "shell/whitelabel/ImageHeader.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <gtest/gtest.h>

namespace {

QByteArray encoded(QSize size, const char* format, bool progressive = false, const QString& text = {})
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setProgressiveScanWrite(progressive);
    // The text puts extra data into the file, which for JPEG stands before the size and has to be
    // skipped.
    if (!text.isEmpty())
        writer.setText(QStringLiteral("Description"), text);
    EXPECT_TRUE(writer.write(image)) << writer.errorString().toStdString();
    return bytes;
}

} // namespace

TEST(ImageHeader, ReadsTheSizeOfPngAndJpegFiles)
{
    const struct
    {
        QSize size;
        const char* format;
        bool progressive;
        QString text;
    } cases[] = {
        {{1, 1}, "png", false, {}},
        {{1125, 2436}, "png", false, QStringLiteral("a text chunk")},
        {{3, 517}, "jpeg", false, {}},
        {{640, 480}, "jpeg", true, {}},
        {{17, 9}, "jpeg", false, QStringLiteral("a comment segment before the frame header")},
    };
    for (const auto& c : cases) {
        const QByteArray bytes = encoded(c.size, c.format, c.progressive, c.text);
        EXPECT_EQ(ImageHeader::sizeOf(bytes), c.size) << c.format << " " << c.size.width() << "x" << c.size.height();
    }
}

TEST(ImageHeader, GivesNoSizeForOtherOrDamagedBytes)
{
    const QByteArray png = encoded({40, 30}, "png");
    const QByteArray jpeg = encoded({40, 30}, "jpeg");
    QByteArray zeroWidth = png;
    // A PNG's width follows the 8-byte signature and the chunk's length and type, so it fills
    // bytes 16 to 19.
    zeroWidth.replace(16, 4, QByteArray(4, '\0'));
    QByteArray strayByte = jpeg;
    // The first segment's length stands in bytes 4 and 5 and counts itself, so the next marker
    // begins at 4 + length. A length of 16 puts it at byte 20. The casts keep a signed char from
    // spoiling the sum.
    strayByte[2 + 2 + int((quint8(jpeg[4]) << 8) | quint8(jpeg[5]))] = 'x';
    const QByteArray cases[] = {
        {},
        QByteArray("GIF89a"),
        png.left(20),
        zeroWidth,
        jpeg.left(4),
        QByteArray("\xff\xd8\xff\xe0\x00\x01", 6), // a segment length below its own two bytes
        QByteArray("\xff\xd8\xff\xda\x00\x08", 6), // scan data before any frame header
        strayByte,
    };
    // QSize counts 0 x 30 as valid, so a zero width has to be turned down explicitly.
    for (const QByteArray& bytes : cases)
        EXPECT_FALSE(ImageHeader::sizeOf(bytes).isValid()) << bytes.toHex().left(40).toStdString();
}
