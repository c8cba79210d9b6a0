#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

// A brand picture file that is decoded when it is first drawn, not when the
// brand loads: it keeps the file's compressed bytes, the size its header
// gives and the density scale, and decodes (and rescales) on the first
// image() call. Entries naming the same file share one instance, so they
// decode once and share the pixels.
class LazyBitmap
{
public:
    LazyBitmap(QByteArray bytes, QSize fileSize, double scale);

    // The size the picture is drawn at: the file's size times the scale.
    QSize size() const { return _size; }
    bool isDecoded() const { return _decoded; }
    // The pixels; a null image (and a warning) when the bytes do not decode.
    const QImage& image();

    // The picture size a file's header gives; invalid when it is no picture.
    static QSize headerSize(const QByteArray& bytes);

private:
    QImage rescaled(const QImage& image) const;

    QByteArray _bytes;
    double _scale;
    QSize _size;
    bool _decoded = false;
    QImage _image;
};
