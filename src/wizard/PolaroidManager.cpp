/*
 * Plays the photo-taking sequence over the stage and later slides the kept pictures in as a pile.
 * takePicture, showBadge, shrinkPhoto and keepPhoto run in that order, the first three scheduling
 * the next step on the wizard clock beside the tweens they start. The stage is read twice: once
 * for the bordered photo, then again with the price badge lying on it. That second reading is what
 * shrinks away and, scaled down, joins the collection. The flash, the disc and the two shadows are
 * built once and reused from photo to photo.
 */
#include "wizard/PolaroidManager.h"

#include "platform/Event.h"
#include "platform/GpuRenderer.h"
#include "platform/PictureRelease.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "platform/Tween.h"
#include "wizard/FontManager.h"
#include "wizard/ImageMobile.h"
#include "wizard/MipImage.h"
#include "wizard/PhotoShadow.h"
#include "wizard/Scaler.h"
#include "wizard/WizardClock.h"
#include "wizard/sound/SoundPlayer.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QtConcurrent/QtConcurrentRun>
#include <cmath>

namespace {
std::unique_ptr<PolaroidManager> g_instance;
constexpr qreal TOP_Z = 10000;

DisplayObject* rect(qreal x, qreal y, qreal w, qreal h, quint32 color)
{
    auto* quad = new DisplayObject();
    quad->graphics().beginFill(color);
    quad->graphics().drawRect(0, 0, w, h);
    quad->graphics().endFill();
    quad->setPos(x, y);
    return quad;
}

// An image of a picture whose pivot is its centre: a container at the
// centre holding the image offset by half its size.
DisplayObject* centred(DisplayObject* image, QSize size)
{
    auto* holder = new DisplayObject();
    // Integer halves keep the image on whole pixels: a picture 101 wide sits at -50.
    image->setPos(-size.width() / 2, -size.height() / 2);
    holder->addChild(image);
    return holder;
}

DisplayObject* centred(const QImage& picture)
{
    auto shared = PictureRelease::shared(picture);
    return centred(new ImageMobile(Texture{QStringLiteral("photo"), shared, shared->rect()}), picture.size());
}

QImage discPicture(int diameter, quint32 color)
{
    QImage picture(diameter, diameter, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so the corners around the disc must be cleared first.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(color));
    painter.drawEllipse(QRectF(0, 0, diameter, diameter));
    return picture;
}

// The same picture with every pixel black, alpha kept.
QImage tintedBlack(QImage picture)
{
    QPainter painter(&picture);
    // SourceIn weighs the black by the alpha already there, so the disc's smooth rim stays smooth.
    // The picture came by value, so the caller's disc keeps its colour.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(picture.rect(), Qt::black);
    return picture;
}
} // namespace

PolaroidManager::PolaroidManager() : SingletonGuard("PolaroidManager")
{
    const int w = Scaler::VIEW_WIDTH(), h = Scaler::VIEW_HEIGHT();
    _flash = rect(Scaler::VIEW_LEFT(), Scaler::VIEW_TOP(), w, h, BORDER_COLOR);
    const QImage disc = discPicture(Scaler::getScaledValue(ORANGE_CIRCLE_SZ), BADGE_COLOR);
    _disc = centred(disc);
    _discShadow = centred(tintedBlack(disc));
    _photoShadow = new PhotoShadow(QSizeF(w, h));
    _photoShadow->setVisible(false);
    onTop(_photoShadow);
}

// The item pointers are QPointers: one deleted along with its parent reads null by the time its
// own turn comes, and deleting null does nothing.
PolaroidManager::~PolaroidManager()
{
    coverScene(false);
    // takeChild hands over ownership, so dropping its result deletes the polaroid; the container
    // itself belongs to the caller and stays.
    if (_polaroidsContainer)
        while (_polaroidsContainer->numChildren() > 0)
            _polaroidsContainer->takeChild(_polaroidsContainer->getChildAt(0));
    // The badge holds the disc while a photo is being taken.
    for (QPointer<DisplayObject>* o : {&_image, &_badge, &_photo, &_flash, &_disc, &_discShadow})
        delete o->data();
    delete _photoShadow.data();
}

PolaroidManager& PolaroidManager::getInstance()
{
    if (!g_instance)
        g_instance = std::make_unique<PolaroidManager>();
    return *g_instance;
}

// Lets a caller ask without creating the manager, which getInstance would do.
bool PolaroidManager::exists()
{
    return g_instance != nullptr;
}

void PolaroidManager::dispose()
{
    g_instance.reset();
}

DisplayObject* PolaroidManager::onTop(DisplayObject* object) const
{
    // Objects here share one z value, so among them the one added last lies on top; the order of
    // the onTop calls is the stacking order.
    object->setZValue(TOP_Z);
    if (GpuRenderer* renderer = GpuRenderer::current())
        renderer->stage().addItem(object);
    return object;
}

void PolaroidManager::offStage(DisplayObject* object)
{
    // A removed item belongs to the caller again and stays alive, ready for the next onTop.
    if (object && object->scene())
        object->scene()->removeItem(object);
}

DisplayObject* PolaroidManager::photoShadow() const
{
    return _photoShadow;
}

// While the photo covers the whole view, the scene beneath it is not drawn:
// each of those frames costs the photo alone, not the photo and the scene
// (the scene goes on moving, unseen, and shows again as the photo shrinks).
void PolaroidManager::coverScene(bool covered)
{
    GpuRenderer* renderer = GpuRenderer::current();
    DisplayObject* scene = renderer ? renderer->root() : nullptr;
    if (!scene)
        return;
    // The opacity is read only on the change to covered; a second call while covered would
    // otherwise store the 0 set here and the scene would never come back.
    if (covered && !_sceneCovered) {
        _sceneOpacity = scene->opacity();
        scene->setOpacity(0);
    } else if (!covered && _sceneCovered) {
        scene->setOpacity(_sceneOpacity);
    }
    _sceneCovered = covered;
}

QImage PolaroidManager::viewSnapshot() const
{
    GpuRenderer* renderer = GpuRenderer::current();
    const QImage stage = renderer ? renderer->snapshot() : QImage(Scaler::stageWidth(), Scaler::stageHeight(), QImage::Format_ARGB32_Premultiplied);
    const QRect view(Scaler::VIEW_LEFT(), Scaler::VIEW_TOP(), Scaler::VIEW_WIDTH(), Scaler::VIEW_HEIGHT());
    // When the view is the whole stage the snapshot is passed on as it is, sparing a copy of its
    // pixels.
    return view == stage.rect() ? stage : stage.copy(view);
}

void PolaroidManager::takePicture(quint32 price)
{
    if (SoundPlayer::exists())
        SoundPlayer::getInstance().playPhotoSound();
    if (!_photoShadow->scene()) // made before the GPU stage stood
        onTop(_photoShadow);
    const int b = Scaler::getScaledValue(BORDER_WIDTH);
    const int l = Scaler::VIEW_LEFT(), t = Scaler::VIEW_TOP(), w = Scaler::VIEW_WIDTH(), h = Scaler::VIEW_HEIGHT();
    QList<DisplayObject*> frame = {rect(l, t, w, b, BORDER_COLOR), rect(Scaler::VIEW_RIGHT() - b, t, b, h, BORDER_COLOR),
                                   rect(l, t + h - b, w, b, BORDER_COLOR), rect(l, t, b, h, BORDER_COLOR)};
    for (DisplayObject* side : frame)
        onTop(side);
    // The four border bars stand on the stage just for this snapshot, which makes the border part
    // of the picture; they are deleted straight after.
    _current = viewSnapshot();
    qDeleteAll(frame);
    auto shared = PictureRelease::shared(_current);
    _image = onTop(new ImageMobile(Texture{QStringLiteral("photo"), shared, shared->rect()}));
    _image->setPos(l, t);
    // Must follow the snapshot, which would otherwise be taken with the scene already hidden.
    coverScene(true);
    _flash->setAlpha(1);
    // Added after the photo, so the flash covers it and uncovers it as it fades.
    onTop(_flash);
    Clock& clock = wizardClock();
    Tween::to(_flash, PHOTO_ANIM_TIME, {{"alpha", 0.0}}, {.clock = &clock});
    clock.delayedCall(PHOTO_ANIM_TIME, [this, price] { showBadge(price); }, this);
}

void PolaroidManager::showBadge(quint32 price)
{
    offStage(_flash);
    _flash->setAlpha(1);
    const int d = Scaler::getScaledValue(ORANGE_CIRCLE_SZ);
    auto* badge = new DisplayObject();
    badge->addChild(_disc);
    auto* label = new TextField(badge);
    label->setAutoSize(TextField::AutoSize::Left);
    FontManager::getInstance().setFontsForPolaroidPriceLabel(*label);
    label->setText(QString::number(price) + QStringLiteral(",-"));
    // Centres the price across the badge and sets it near the top: with d 100 and a label 20 high,
    // y is 10 - 50 = -40, ten below the disc's upper edge.
    label->setPos(-label->width() / 2, label->height() / 2 - d / 2.0);
    const QPointF centre(Scaler::truncate(Scaler::VIEW_RIGHT() - Scaler::getScaledValue(ORANGE_CIRCLE_MARGING) - d / 2.0),
                         Scaler::truncate(Scaler::VIEW_HEIGHT() - Scaler::getScaledValue(ORANGE_CIRCLE_MARGING) - d / 2.0));
    _discShadow->setPos(centre + QPointF(SHADOW_MARGING, SHADOW_MARGING));
    _discShadow->setUniformScale(1.5);
    _discShadow->setAlpha(SHADOW_INIT_ALPHA);
    // Goes on stage before the badge, so that it lies beneath it.
    onTop(_discShadow);
    badge->setPos(centre);
    badge->setUniformScale(1.5);
    badge->setRotation(-5);
    _badge = onTop(badge);
    Clock& clock = wizardClock();
    Tween::to(badge, PHOTO_ANIM_TIME, {{"uniformScale", 1.0}, {"rotation", 0.0}}, {.ease = "easeInOut", .clock = &clock});
    // The shadow ends centred under the badge at 0.9 of its size, wholly hidden by the disc, so
    // taking it off the stage then shows no jump.
    Tween::to(_discShadow, PHOTO_ANIM_TIME, {{"x", centre.x()}, {"y", centre.y()}, {"uniformScale", 0.9}, {"alpha", 0.8}},
              {.ease = "easeInOut", .onComplete = [this] { offStage(_discShadow); }, .clock = &clock});
    clock.delayedCall(PHOTO_ANIM_TIME, [this] { shrinkPhoto(); }, this);
}

void PolaroidManager::shrinkPhoto()
{
    // Read while the photo and badge are still up, so the price becomes part of the picture; the
    // removals below have to wait for it.
    _current = viewSnapshot();
    // The disc is taken out first because deleting the badge deletes its children, the label among
    // them.
    std::unique_ptr<DisplayObject> disc = _badge->takeChild(_disc);
    delete _badge.data();
    _disc = disc.release(); // kept for the next photo
    delete _image.data();
    coverScene(false);
    const QPointF centre(Scaler::centerX(), Scaler::centerY());
    // The kept copy is made on a worker while the photo moves: smoothing the
    // whole view down is several milliseconds the last frame need not take.
    const QSize kept(std::max(1, Scaler::truncate(_current.width() * POLAROID_SCALE_FAC)),
                     std::max(1, Scaler::truncate(_current.height() * POLAROID_SCALE_FAC)));
    // The worker's lambda holds its own reference to the picture's shared pixels, so clearing
    // _current later does not disturb it.
    _kept = QtConcurrent::run(
        [picture = _current, kept] { return picture.scaled(kept, Qt::IgnoreAspectRatio, Qt::SmoothTransformation); });
    // Shrinking and turning, it is drawn from copies made ahead at sizes
    // near the one shown.
    auto* picture = new MipImage(_current);
    _photo = onTop(centred(picture, _current.size()));
    _photo->setPos(centre);
    // The cover is the picture itself, not its holder, as the shadow measures the cover's own box
    // to find what is hidden.
    _photoShadow->setCover(picture);
    _photoShadow->setPos(centre + QPointF(SHADOW_MARGING, SHADOW_MARGING));
    _photoShadow->setRotation(0);
    _photoShadow->setUniformScale(1);
    _photoShadow->setAlpha(SHADOW_INIT_ALPHA);
    _photoShadow->setVisible(true);
    Clock& clock = wizardClock();
    // Photo and shadow get the same tweens, so they shrink and turn together and keep their
    // offset. Once the photo starts to fade it no longer counts as covering, and the shadow is
    // drawn whole.
    for (DisplayObject* moving : {_photo.data(), static_cast<DisplayObject*>(_photoShadow.data())}) {
        Tween::to(moving, PHOTO_ANIM_TIME, {{"uniformScale", 0.5}, {"rotation", -5.0}}, {.ease = "easeInOut", .clock = &clock});
        Tween::to(moving, 250, {{"alpha", 0.0}}, {.delay = 1000, .clock = &clock});
    }
    // The fade begins at 1000 ms and lasts 250, so this falls at its end.
    clock.delayedCall(1250, [this] { keepPhoto(); }, this);
}

void PolaroidManager::keepPhoto()
{
    // result() waits if the worker has not finished, so a complete picture is always added.
    _collection << _kept.result();
    _kept = {};
    _photoShadow->setVisible(false);
    delete _photo.data();
    _current = QImage();
    // Sent last, so a listener finds the new picture in the collection and the stage cleared of
    // the old one.
    dispatchEvent(Event(TAKE_PICTURE_ANIM_COMPLETE));
}

void PolaroidManager::showPolaroidCollection(DisplayObject* polaroidsContainer, QPointF position)
{
    // Remembered so that the destructor can empty the container.
    _polaroidsContainer = polaroidsContainer;
    QRandomGenerator& random = *QRandomGenerator::global();
    // With no photo taken, six plain coloured cards of a kept photo's proportions stand in. They
    // join the collection, so a later call shows them again.
    if (_collection.isEmpty()) {
        const QSize size(std::max(1, Scaler::truncate(Scaler::stageWidth() * POLAROID_SCALE_FAC)),
                         std::max(1, Scaler::truncate(Scaler::stageHeight() * POLAROID_SCALE_FAC)));
        for (int i = 0; i < 6; ++i) {
            QImage placeholder(size, QImage::Format_RGB32);
            placeholder.fill(QColor::fromRgb(random.bounded(0xFFFFFFu)));
            _collection << placeholder;
        }
    }
    Clock& clock = wizardClock();
    for (qsizetype i = 0; i < _collection.size(); ++i) {
        const QImage& picture = _collection.at(i);
        DisplayObject* polaroid = polaroidsContainer->addChild(centred(picture));
        polaroid->setUniformScale(2.5);
        // Starts beyond the right edge even at 2.5 times its size: with a stage 1000 wide and a
        // picture 200 wide, the centre is at 1500 and the untilted left edge at 1250.
        polaroid->setPos(Scaler::stageWidth() + 2.5 * picture.width(), position.y());
        // Gives whole degrees from 3 to 10: a draw of 0.5 makes ceil(3.5) + 3 = 7. Neighbours lean
        // opposite ways.
        const double tilt = std::ceil(random.generateDouble() * 7) + 3;
        polaroid->setRotation(i % 2 == 0 ? tilt : -tilt);
        // Starts are a second apart and the durations equal, so the last polaroid also lands last,
        // and its completion alone reports the whole pile.
        const bool last = i == _collection.size() - 1;
        Tween::to(polaroid, PHOTO_ANIM_TIME, {{"uniformScale", 1.0}, {"x", position.x()}, {"y", position.y()}},
                  {.delay = qint64(i) * 1000, .ease = "sineOut",
                   .onComplete = last ? std::function<void()>([this] { dispatchEvent(Event(SHOW_POLAROID_COLLECTION_COMPLETE)); })
                                      : std::function<void()>(),
                   .clock = &clock});
    }
}
