/*
 * Watches a container's children on each clock frame and merges those that have stopped tweening
 * into one bottom picture. onFrame() sorts the visible children into resting and moving, draw()
 * renders the resting ones together with the previous picture, and the listener is dropped once
 * nothing moves. Photos already merged stay in the container, hidden.
 */
#include "wizard/stageComponents/RestingPile.h"

#include "platform/DisplayObject.h"
#include "platform/PictureRelease.h"
#include "platform/Tween.h"
#include "wizard/ImageMobile.h"

#include <QGraphicsScene>
#include <memory>
#include <utility>

RestingPile::RestingPile(DisplayObject& container, Clock& clock) : _container(&container), _clock(clock)
{
    _frameListener = _clock.addFrameListener([this] { onFrame(); }, this);
}

RestingPile::~RestingPile()
{
    if (_frameListener)
        _clock.removeFrameListener(_frameListener);
}

void RestingPile::onFrame()
{
    if (!_container) {
        // Zeroing the id marks the pile as complete and keeps the destructor from removing the
        // listener again.
        _clock.removeFrameListener(std::exchange(_frameListener, 0));
        return;
    }
    // The photos not yet drawn, bottom first; those before the first still
    // moving are at rest.
    std::vector<DisplayObject*> restingPhotos, movingPhotos;
    for (int i = 0; i < _container->numChildren(); ++i) {
        DisplayObject* child = _container->getChildAt(i);
        if (child == _picture || !child->isVisible())
            continue;
        // A photo above a moving one counts as moving too, which keeps the stacking order: with
        // the second of three still sliding, only the first is drawn.
        const bool moving = !movingPhotos.empty() || Tween::isTweening(_clock, child);
        (moving ? movingPhotos : restingPhotos).push_back(child);
    }
    if (!restingPhotos.empty())
        draw(restingPhotos, movingPhotos);
    if (movingPhotos.empty())
        _clock.removeFrameListener(std::exchange(_frameListener, 0));
}

// The old picture and the photos at rest above it into a new picture; the
// photos still moving are left out.
void RestingPile::draw(const std::vector<DisplayObject*>& restingPhotos, const std::vector<DisplayObject*>& movingPhotos)
{
    const QTransform device = _container->sceneTransform();
    if (device.type() > QTransform::TxTranslate || !_container->scene())
        return; // a turned or scaled pile would not meet the device's pixels
    // Hidden just for the rendering, so that the moving photos don't leave a copy of themselves in
    // the picture.
    for (DisplayObject* photo : movingPhotos)
        photo->setVisible(false);
    const QRect pixels = device.mapRect(_container->contentBounds()).toAlignedRect();
    QImage image(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    _container->drawAsShown(image, QPointF(device.dx() - pixels.left(), device.dy() - pixels.top()));
    for (DisplayObject* photo : movingPhotos)
        photo->setVisible(true);
    // Only now, as the rendering above needed them visible; the old picture is likewise removed
    // after it has been drawn into the new one.
    for (DisplayObject* photo : restingPhotos)
        photo->setVisible(false);
    if (_picture) {
        _container->removeChild(_picture);
        _picture->deleteLater();
    }
    auto shared = PictureRelease::shared(std::move(image));
    auto picture = std::make_unique<ImageMobile>(Texture{QStringLiteral("restingPile"), shared, shared->rect()});
    // Cancels the container's fraction: with dx 100.4 and a left edge of 90, x is -10.4 and the
    // picture lands on device pixel 90.
    picture->setPos(pixels.left() - device.dx(), pixels.top() - device.dy());
    _picture = static_cast<ImageMobile*>(_container->addChildAt(picture.release(), 0));
}
