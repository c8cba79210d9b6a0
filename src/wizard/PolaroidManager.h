#pragma once

#include "platform/EventDispatcher.h"
#include "wizard/SingletonGuard.h"

#include <QFuture>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>

class DisplayObject;
class PhotoShadow;

// The photo of a pick: a white frame and flash over a snapshot of the view,
// an orange badge with the monthly price settling in the lower right corner,
// then the photo shrinks, tilts and fades, and a copy at 0.4 of its size is
// kept for the collection. Drawn on top of the GPU stage.
class PolaroidManager : public QObject, public EventDispatcher, SingletonGuard<PolaroidManager>
{
    Q_OBJECT

public:
    static inline const QString TAKE_PICTURE_ANIM_COMPLETE = QStringLiteral("takePictureAnimComplete");
    static inline const QString SHOW_POLAROID_COLLECTION_COMPLETE = QStringLiteral("showPolaroidCollectionComplete");
    static constexpr quint32 BORDER_COLOR = 0xFFFFFF;
    static constexpr int BORDER_WIDTH = 20;
    static constexpr int ORANGE_CIRCLE_SZ = 200;
    static constexpr int ORANGE_CIRCLE_MARGING = 50;
    static constexpr int SHADOW_MARGING = 20; // pixels, not scaled
    static constexpr double SHADOW_INIT_ALPHA = 0.25;
    static constexpr quint32 BADGE_COLOR = 0xE76F30;
    static constexpr qint64 PHOTO_ANIM_TIME = 750;
    static constexpr double POLAROID_SCALE_FAC = 0.4;

    static PolaroidManager& getInstance();
    static bool exists();
    static void dispose();

    void takePicture(quint32 price);
    // Flies every kept photo (six single-colour placeholders when none was
    // taken) into `polaroidsContainer`, to `position` in stage pixels.
    void showPolaroidCollection(DisplayObject* polaroidsContainer, QPointF position);
    const QList<QImage>& collection() const { return _collection; }
    // The badge, disc shadow and photo shadow as they stand now (for the
    // render command and tests).
    DisplayObject* badge() const { return _badge; }
    DisplayObject* discShadow() const { return _discShadow; }
    DisplayObject* photoShadow() const;

    PolaroidManager();
    ~PolaroidManager() override;

private:
    QImage viewSnapshot() const;
    void coverScene(bool covered);
    void showBadge(quint32 price);
    void shrinkPhoto();
    void keepPhoto();
    DisplayObject* onTop(DisplayObject* object) const;
    static void offStage(DisplayObject* object);

    QList<QImage> _collection;
    QImage _current;
    QFuture<QImage> _kept; // the collection's copy of the current picture, on its way
    // Made once per visit: the flash, the badge disc and its shadow, the
    // photo shadow (on the stage from the start, so below all the rest).
    QPointer<DisplayObject> _flash, _disc, _discShadow;
    QPointer<PhotoShadow> _photoShadow;
    // Held while a photo is taken.
    QPointer<DisplayObject> _image, _badge, _photo;
    QPointer<DisplayObject> _polaroidsContainer;
    bool _sceneCovered = false;
    qreal _sceneOpacity = 1;
};
