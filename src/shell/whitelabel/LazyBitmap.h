#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <memory>

class QImageReader;

// A brand picture file that is decoded when it is first drawn, not when the
// brand loads: it keeps the file's compressed bytes, the size its header
// gives and the density scale, and decodes (and rescales) on the first
// image() call. Entries naming the same file share one instance, so they
// decode once and share the pixels.
//
// A picture of more than KEEP_DECODED_BYTES (the report's full-page
// background) is held only while an image it handed out lives: it is shown
// once per report, and keeping its pixels would hold tens of megabytes for
// the rest of the session. It keeps its bytes and decodes again when next
// asked.
class LazyBitmap
{
public:
    static constexpr qsizetype KEEP_DECODED_BYTES = 16 << 20;

    LazyBitmap(QByteArray bytes, QSize fileSize, double scale);

    // The size the picture is drawn at: the file's size times the scale.
    QSize size() const { return _size; }
    // Whether the pixels are held now.
    bool isDecoded() const { return !_image.isNull() || !_shown.expired(); }
    // The pixels; a null image (and a warning) when the bytes do not decode.
    QImage image();

    // The picture size a file's header gives; invalid when it is no picture.
    static QSize headerSize(const QByteArray& bytes);
    // "png" or "jpeg" for bytes that start as those files do, else empty.
    // Naming the format spares the reader its search by content, which loads
    // every image plugin to ask it.
    static QByteArray formatOf(const QByteArray& bytes);

private:
    // Reads the bytes as the format they start with, where it is known.
    static void useFormatOf(QImageReader& reader, const QByteArray& bytes);
    QImage decode() const;
    QImage rescaled(const QImage& image) const;
    // An image over `pixels` that holds them as long as it or a copy lives.
    static QImage sharing(const std::shared_ptr<const QImage>& pixels);

    QByteArray _bytes;
    double _scale;
    QSize _size;
    bool _failed = false;
    QImage _image; // a picture kept decoded
    std::weak_ptr<const QImage> _shown; // a large picture while shown
};
