#pragma once

#include "platform/DisplayObject.h"

#include <QByteArray>
#include <QSizeF>
#include <memory>

class QSvgRenderer;

// A decoded vector picture (SVG) drawn at its own size; owners stretch it by
// setting its width and height. Only documents that SvgSafety admits decode.
class VectorPicture : public DisplayObject
{
    Q_OBJECT

public:
    // nullptr when the bytes are no safe, valid SVG document.
    static std::unique_ptr<VectorPicture> decode(const QByteArray& bytes);
    // The size the document draws at, or an empty size when it does not decode.
    static QSizeF drawnSize(const QByteArray& bytes);

    ~VectorPicture() override;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    explicit VectorPicture(std::unique_ptr<QSvgRenderer> renderer);
    static std::unique_ptr<QSvgRenderer> render(const QByteArray& bytes);

    std::unique_ptr<QSvgRenderer> _renderer;
    QSizeF _size;
};
