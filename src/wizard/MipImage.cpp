#include "wizard/MipImage.h"

#include "platform/Clock.h"
#include "platform/PictureRelease.h"

#include <QPainter>
#include <QtConcurrent/QtConcurrentRun>
#include <cmath>

namespace {
// Below this a copy would be too small to be worth its own level.
constexpr int MIN_LEVEL_PIXELS = 16;
const qreal LEVEL_STEP = std::sqrt(0.5);

// The picture inside a ring of one transparent pixel: filtered across its
// edge, a turned copy fades out over a pixel as an antialiased edge would,
// without the raster engine's far slower antialiased fill.
std::shared_ptr<const QImage> framedClear(const QImage& picture)
{
    QImage framed(picture.width() + 2, picture.height() + 2, QImage::Format_ARGB32_Premultiplied);
    framed.fill(Qt::transparent);
    {
        QPainter painter(&framed);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(1, 1, picture);
    }
    return PictureRelease::shared(std::move(framed));
}
} // namespace

// Every copy below the full size, as far down as copies go; made on a
// worker thread, from nothing but the picture.
std::vector<Texture> MipImage::smallerLevels(const QImage& picture)
{
    std::vector<Texture> levels;
    const QSizeF full = picture.size();
    for (qreal f = LEVEL_STEP; std::min(full.width(), full.height()) * f >= MIN_LEVEL_PIXELS; f *= LEVEL_STEP) {
        const QSize size(std::max(1, int(std::lround(full.width() * f))), std::max(1, int(std::lround(full.height() * f))));
        const auto image = framedClear(picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        // Atlas pixels per unit of the item, as the texture counts them.
        levels.push_back(Texture{QStringLiteral("photo"), image, image->rect(), qreal(size.width()) / full.width()});
    }
    return levels;
}

MipImage::MipImage(const QImage& picture, DisplayObject* parent)
    : DisplayObject(parent), _size(picture.size()), _smaller(QtConcurrent::run(&MipImage::smallerLevels, picture))
{
    const auto full = framedClear(picture);
    _levels.push_back(Texture{QStringLiteral("photo"), full, full->rect()});
}

QRectF MipImage::boundingRect() const
{
    return QRectF(QPointF(), _size);
}

const Texture& MipImage::levelFor(qreal deviceScale)
{
    std::size_t k = 0;
    qreal factor = 1;
    while (factor * LEVEL_STEP >= deviceScale - 1e-6 && std::min(_size.width(), _size.height()) * factor * LEVEL_STEP >= MIN_LEVEL_PIXELS) {
        factor *= LEVEL_STEP;
        ++k;
    }
    // Until the copies are made, the full picture stands in; a clock stepped
    // by hand waits for them, so its frames show the same pixels every run.
    if (k > 0 && _smaller.isValid() && (_smaller.isFinished() || !Clock::instance().isRealTime())) {
        for (Texture& level : _smaller.result())
            _levels.push_back(std::move(level));
        _smaller = {};
    }
    return _levels[std::min(k, _levels.size() - 1)];
}

QRectF MipImage::ringed(const Texture& level) const
{
    const qreal ring = 1 / level.scale; // one pixel of the level, in item units
    return boundingRect().adjusted(-ring, -ring, ring, ring);
}

QVariant MipImage::itemChange(GraphicsItemChange change, const QVariant& value)
{
    AheadPicture::followFrames(this, change, value, *this, [this](QPainter* painter) { paintAhead(painter); });
    return DisplayObject::itemChange(change, value);
}

// Drawn at rest the picture is a plain copy: only a turned frame is worth a
// worker.
void MipImage::paintAhead(QPainter* painter)
{
    const QTransform t = sceneTransform() * painter->worldTransform();
    const Texture& level = levelFor(std::sqrt(std::abs(t.determinant())));
    const QRectF target = ringed(level);
    if (Texture::uprightPixels(t, target))
        return;
    const QRect device(QPoint(), QSize(painter->device()->width(), painter->device()->height()));
    _ahead.start(t, t.mapRect(target).toAlignedRect() & device, [level, target](QPainter& layer) {
        layer.setRenderHint(QPainter::SmoothPixmapTransform);
        level.draw(layer, target);
    });
}

void MipImage::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (_ahead.layOn(*painter))
        return;
    const QTransform& t = painter->worldTransform();
    const Texture& level = levelFor(std::sqrt(std::abs(t.determinant())));
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setRenderHint(QPainter::Antialiasing, false);
    level.draw(*painter, ringed(level));
    painter->restore();
}
