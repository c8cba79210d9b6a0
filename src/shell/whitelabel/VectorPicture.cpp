/*
 * Decodes SVG bytes into a display object, or only measures them. Both ways go through render(),
 * so a document that is refused there can be neither drawn nor measured.
 */
#include "shell/whitelabel/VectorPicture.h"

#include "shell/whitelabel/SvgSafety.h"

#include <QPainter>
#include <QSvgRenderer>

std::unique_ptr<QSvgRenderer> VectorPicture::render(const QByteArray& bytes)
{
    // The check comes before the renderer is built, so Qt's SVG parser does not see refused bytes.
    if (!SvgSafety::isDataOnly(bytes))
        return nullptr;
    auto renderer = std::make_unique<QSvgRenderer>(bytes);
    if (!renderer->isValid())
        return nullptr;
    return renderer;
}

std::unique_ptr<VectorPicture> VectorPicture::decode(const QByteArray& bytes)
{
    auto renderer = render(bytes);
    if (!renderer)
        return nullptr;
    // The constructor is private, which std::make_unique could not call.
    return std::unique_ptr<VectorPicture>(new VectorPicture(std::move(renderer)));
}

QSizeF VectorPicture::drawnSize(const QByteArray& bytes)
{
    const auto renderer = render(bytes);
    return renderer ? QSizeF(renderer->defaultSize()) : QSizeF();
}

// _renderer is declared before _size and so is set first; the size is read from the member because
// the parameter has been moved from.
VectorPicture::VectorPicture(std::unique_ptr<QSvgRenderer> renderer)
    : _renderer(std::move(renderer)), _size(_renderer->defaultSize())
{
    geometryChanged();
}

VectorPicture::~VectorPicture() = default;

QRectF VectorPicture::boundingRect() const
{
    return QRectF(QPointF(0, 0), _size);
}

void VectorPicture::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    _renderer->render(painter, boundingRect());
}
