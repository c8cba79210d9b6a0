#include "shell/whitelabel/ImageHeader.h"

#include "shell/whitelabel/BigEndianBytes.h"

namespace {

QSize positive(quint32 width, quint32 height)
{
    // PNG allows up to 2^31 - 1; anything beyond int is no picture we draw.
    if (width == 0 || height == 0 || width > 0x7fffffff || height > 0x7fffffff)
        return {};
    return QSize(int(width), int(height));
}

// Start-of-frame markers: every SOFn except DHT (C4), JPG (C8) and DAC (CC).
bool isStartOfFrame(quint8 marker)
{
    return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

bool standsAlone(quint8 marker)
{
    return marker == 0x01 || (marker >= 0xd0 && marker <= 0xd8);
}

} // namespace

QSize ImageHeader::sizeOf(const QByteArray& bytes)
{
    if (bytes.startsWith("\x89PNG\r\n\x1a\n"))
        return pngSize(bytes);
    if (bytes.startsWith("\xff\xd8\xff"))
        return jpegSize(bytes);
    return {};
}

// The first chunk of a PNG is its IHDR: width and height lead its data.
QSize ImageHeader::pngSize(const QByteArray& bytes)
{
    const BigEndianBytes file(bytes);
    if (!file.has(16, 8) || bytes.mid(12, 4) != "IHDR")
        return {};
    return positive(file.u32(16), file.u32(20));
}

// Walks the marker segments up to the frame header, which holds precision,
// height and width.
QSize ImageHeader::jpegSize(const QByteArray& bytes)
{
    const BigEndianBytes file(bytes);
    qsizetype at = 2;
    while (file.has(at, 2)) {
        if (file.u8(at) != 0xff)
            return {};
        const quint8 marker = file.u8(at + 1);
        if (marker == 0xff) { // fill byte
            ++at;
            continue;
        }
        if (standsAlone(marker)) {
            at += 2;
            continue;
        }
        if (marker == 0xd9 || marker == 0xda || !file.has(at, 4))
            return {}; // the picture's end or data before any frame header
        const quint32 length = file.u16(at + 2);
        if (length < 2)
            return {};
        if (isStartOfFrame(marker))
            return file.has(at, 9) ? positive(file.u16(at + 7), file.u16(at + 5)) : QSize();
        at += 2 + length;
    }
    return {};
}
