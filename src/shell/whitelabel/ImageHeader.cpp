#include "shell/whitelabel/ImageHeader.h"

namespace {

quint32 bigEndian(const QByteArray& bytes, qsizetype at, int length)
{
    quint32 value = 0;
    for (int i = 0; i < length; ++i)
        value = (value << 8) | quint8(bytes[at + i]);
    return value;
}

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
    if (bytes.size() < 24 || bytes.mid(12, 4) != "IHDR")
        return {};
    return positive(bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4));
}

// Walks the marker segments up to the frame header, which holds precision,
// height and width.
QSize ImageHeader::jpegSize(const QByteArray& bytes)
{
    qsizetype at = 2;
    while (at + 1 < bytes.size()) {
        if (quint8(bytes[at]) != 0xff)
            return {};
        const quint8 marker = quint8(bytes[at + 1]);
        if (marker == 0xff) { // fill byte
            ++at;
            continue;
        }
        if (standsAlone(marker)) {
            at += 2;
            continue;
        }
        if (marker == 0xd9 || marker == 0xda || at + 4 > bytes.size())
            return {}; // the picture's end or data before any frame header
        const quint32 length = bigEndian(bytes, at + 2, 2);
        if (length < 2)
            return {};
        if (isStartOfFrame(marker))
            return at + 9 <= bytes.size() ? positive(bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2)) : QSize();
        at += 2 + length;
    }
    return {};
}
