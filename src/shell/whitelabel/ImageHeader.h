#pragma once

#include <QByteArray>
#include <QSize>

// The picture size that a PNG or baseline/progressive JPEG file names in its
// header, read from the bytes themselves. The brand loads about a hundred
// pictures at start and needs only their sizes then; an image reader per
// file costs more than all the rest of that load.
class ImageHeader
{
public:
    // The size, or an invalid one where the bytes are no PNG or JPEG or
    // their header is cut short or malformed.
    static QSize sizeOf(const QByteArray& bytes);

private:
    static QSize pngSize(const QByteArray& bytes);
    static QSize jpegSize(const QByteArray& bytes);
};
