/*
 * Draws a snapshot at a changing blur radius by cross-fading pictures blurred beforehand.
 * setBlurRadius makes the levels that the radius needs, and paint then only copies one or two of
 * them, so the costly blurring stays out of painting.
 */
#include "wizard/stageManager/BlurredSnapshot.h"

#include "platform/PictureRelease.h"

#include <QGraphicsBlurEffect>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// `picture` blurred as the scene's blur effect blurs an item, edges fading
// out as they do there; `radius` in pixels of the picture.
QImage blurred(const QImage& picture, qreal radius)
{
    // The scene owns the item and the item owns the effect, so both are freed when the local scene
    // goes.
    QGraphicsScene scene;
    auto* item = scene.addPixmap(QPixmap::fromImage(picture));
    auto* blur = new QGraphicsBlurEffect();
    blur->setBlurRadius(radius);
    item->setGraphicsEffect(blur);
    QImage result(picture.size(), QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    scene.render(&painter, QRectF(result.rect()), QRectF(picture.rect()));
    return result;
}

} // namespace

BlurredSnapshot::BlurredSnapshot(QImage snapshot, qreal fullRadius, DisplayObject* parent)
    : DisplayObject(parent), _snapshot(std::move(snapshot)), _fullRadius(fullRadius)
{
    // A null snapshot leaves the half-size picture null too; setBlurRadius then makes no levels
    // and paint draws nothing.
    if (!_snapshot.isNull())
        _half = _snapshot.scaled(_snapshot.size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

BlurredSnapshot::~BlurredSnapshot()
{
    for (QImage& level : _levels)
        PictureRelease::offThread(std::move(level));
    PictureRelease::offThread(std::move(_snapshot));
    PictureRelease::offThread(std::move(_half));
}

void BlurredSnapshot::setBlurRadius(qreal radius)
{
    _radius = std::clamp(radius, qreal(0), _fullRadius);
    // With a full radius of 20 the levels lie 4 apart, so radius 10 gives ceil(2.5) and needs
    // level 3. The tiny subtraction keeps a rounding error just above a whole step from making one
    // level more.
    if (!_half.isNull() && _fullRadius > 0)
        level(std::min(LEVELS, int(std::ceil(_radius / levelRadius(1) - 1e-9))));
    update();
}

const QImage& BlurredSnapshot::level(int k)
{
    // Levels are made in order, so a jump to level 3 makes 1 and 2 as well. The returned reference
    // holds only until the next level is added, as the vector may then move its pictures.
    while (int(_levels.size()) < k) {
        // The half-size picture takes half the radius; brought back to the
        // snapshot's size once here, each frame copies it 1:1 instead of
        // filtering it up again.
        const QImage level = blurred(_half, levelRadius(int(_levels.size()) + 1) / 2);
        _levels.push_back(level.scaled(_snapshot.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    return k == 0 ? _snapshot : _levels[std::size_t(k - 1)];
}

QRectF BlurredSnapshot::boundingRect() const
{
    return QRectF(QPointF(), QSizeF(_snapshot.size()));
}

void BlurredSnapshot::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (_snapshot.isNull())
        return;
    const QRectF target = boundingRect();
    // Radius 10 of 20 gives step 2.5: level 2 is drawn in full and level 3 over it at half
    // opacity. At the full radius step is 5 and only the last level is drawn.
    const qreal step = _fullRadius > 0 ? _radius / levelRadius(1) : 0;
    const int below = std::min(LEVELS, int(std::floor(step)));
    const qreal blend = step - below;
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform, painter->worldTransform().type() > QTransform::TxTranslate);
    painter->drawImage(target, level(below));
    if (blend > 1e-6 && below < LEVELS) {
        painter->setOpacity(painter->opacity() * blend);
        painter->drawImage(target, level(below + 1));
    }
    painter->restore();
}
