/*
 * Moves a picture from compressed bytes to pixels on demand. image() returns kept pixels first,
 * then large pixels that are still in use somewhere, and only then calls decode(), which rescales
 * as well. The size of the result decides what stays: small pictures replace their bytes, large
 * ones keep the bytes and only a weak pointer to the pixels. A failed decode is final.
 */
#include "shell/whitelabel/LazyBitmap.h"

#include "shell/Debug.h"
#include "shell/whitelabel/ImageHeader.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

// Scaled sizes are cut to whole pixels: 101 x 51 at 0.5 becomes 50 x 25.
LazyBitmap::LazyBitmap(QByteArray bytes, QSize fileSize, double scale)
    : _bytes(std::move(bytes)), _scale(scale),
      _size(scale == 1.0 ? fileSize : QSize(int(fileSize.width() * scale), int(fileSize.height() * scale)))
{
}

QSize LazyBitmap::headerSize(const QByteArray& bytes)
{
    if (const QSize size = ImageHeader::sizeOf(bytes); size.isValid())
        return size;
    // What the header reader does not know (another format, or a header it
    // finds odd) the image reader is asked for.
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    useFormatOf(reader, bytes);
    return reader.canRead() ? reader.size() : QSize();
}

void LazyBitmap::useFormatOf(QImageReader& reader, const QByteArray& bytes)
{
    const QByteArray format = formatOf(bytes);
    if (format.isEmpty())
        return;
    reader.setFormat(format);
    // With detection off, the reader tries only the named format, so this must be set before
    // canRead() or read().
    reader.setAutoDetectImageFormat(false);
}

QByteArray LazyBitmap::formatOf(const QByteArray& bytes)
{
    if (bytes.startsWith("\x89PNG\r\n\x1a\n"))
        return QByteArrayLiteral("png");
    if (bytes.startsWith("\xff\xd8\xff"))
        return QByteArrayLiteral("jpeg");
    return {};
}

QImage LazyBitmap::image()
{
    // After a failure _image is still null, so later calls return a null image without decoding or
    // warning again.
    if (!_image.isNull() || _failed)
        return _image;
    if (const auto shown = _shown.lock())
        return sharing(shown);
    const QImage decoded = decode();
    if (decoded.isNull()) {
        _failed = true;
        _bytes = QByteArray();
        return decoded;
    }
    // The limit is 16,777,216 bytes after rescaling: 1920 x 1080 at 4 bytes a pixel (8,294,400) is
    // kept, 2480 x 3508 (34,799,360) is not.
    if (decoded.sizeInBytes() > KEEP_DECODED_BYTES) {
        const auto pixels = std::make_shared<const QImage>(decoded);
        _shown = pixels;
        return sharing(pixels);
    }
    _image = decoded;
    // The pixels are all that is needed from now on.
    _bytes = QByteArray();
    return _image;
}

QImage LazyBitmap::decode() const
{
    QBuffer buffer;
    buffer.setData(_bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    useFormatOf(reader, _bytes);
    const QImage decoded = reader.read();
    if (decoded.isNull()) {
        Debug::warning(this, QStringLiteral("A brand picture of %1x%2 pixels does not decode")
                                 .arg(_size.width())
                                 .arg(_size.height()));
        return decoded;
    }
    return rescaled(decoded);
}

QImage LazyBitmap::sharing(const std::shared_ptr<const QImage>& pixels)
{
    // The image reads the held pixels in place; the last copy of it to go
    // lets go of them.
    auto* holder = new std::shared_ptr<const QImage>(pixels);
    // The cleanup function runs when the last copy goes and deletes the holder, dropping its
    // reference. The pixels are passed as const, so a copy that is written to detaches first.
    return QImage(
        pixels->constBits(), pixels->width(), pixels->height(), pixels->bytesPerLine(), pixels->format(),
        [](void* held) { delete static_cast<std::shared_ptr<const QImage>*>(held); }, holder);
}

QImage LazyBitmap::rescaled(const QImage& image) const
{
    if (_scale == 1.0)
        return image;
    // Redrawn onto a transparent picture, so transparent parts stay so.
    QImage result(_size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it must be filled before anything is blended onto it.
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.scale(_scale, _scale);
    painter.drawImage(0, 0, image);
    return result;
}
