#include "wizard/PolaroidManager.h"

#include "platform/Event.h"
#include "platform/GpuRenderer.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "platform/Tween.h"
#include "wizard/FontManager.h"
#include "wizard/ImageMobile.h"
#include "wizard/Scaler.h"
#include "wizard/WizardClock.h"
#include "wizard/sound/SoundPlayer.h"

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
DisplayObject* centred(const QImage& picture)
{
    auto* holder = new DisplayObject();
    auto shared = std::make_shared<const QImage>(picture);
    auto* image = new ImageMobile(Texture{QStringLiteral("photo"), shared, shared->rect()});
    image->setPos(-picture.width() / 2, -picture.height() / 2);
    holder->addChild(image);
    return holder;
}
} // namespace

PolaroidManager::PolaroidManager() : SingletonGuard("PolaroidManager") {}

PolaroidManager::~PolaroidManager()
{
    for (DisplayObject* o : {_image.data(), _flash.data(), _badge.data(), _photo.data()})
        delete o;
}

PolaroidManager& PolaroidManager::getInstance()
{
    if (!g_instance)
        g_instance = std::make_unique<PolaroidManager>();
    return *g_instance;
}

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
    object->setZValue(TOP_Z);
    if (GpuRenderer* renderer = GpuRenderer::current())
        renderer->stage().addItem(object);
    return object;
}

QImage PolaroidManager::viewSnapshot() const
{
    GpuRenderer* renderer = GpuRenderer::current();
    const QImage stage = renderer ? renderer->snapshot() : QImage(Scaler::stageWidth(), Scaler::stageHeight(), QImage::Format_ARGB32_Premultiplied);
    return stage.copy(Scaler::VIEW_LEFT(), Scaler::VIEW_TOP(), Scaler::VIEW_WIDTH(), Scaler::VIEW_HEIGHT());
}

void PolaroidManager::takePicture(quint32 price)
{
    if (SoundPlayer::exists())
        SoundPlayer::getInstance().playPhotoSound();
    const int b = Scaler::getScaledValue(BORDER_WIDTH);
    const int l = Scaler::VIEW_LEFT(), t = Scaler::VIEW_TOP(), w = Scaler::VIEW_WIDTH(), h = Scaler::VIEW_HEIGHT();
    QList<DisplayObject*> frame = {rect(l, t, w, b, BORDER_COLOR), rect(Scaler::VIEW_RIGHT() - b, t, b, h, BORDER_COLOR),
                                   rect(l, t + h - b, w, b, BORDER_COLOR), rect(l, t, b, h, BORDER_COLOR)};
    for (DisplayObject* side : frame)
        onTop(side);
    _current = viewSnapshot();
    qDeleteAll(frame);
    auto shared = std::make_shared<const QImage>(_current);
    _image = onTop(new ImageMobile(Texture{QStringLiteral("photo"), shared, shared->rect()}));
    _image->setPos(l, t);
    _flash = onTop(rect(l, t, w, h, BORDER_COLOR));
    Clock& clock = wizardClock();
    Tween::to(_flash, PHOTO_ANIM_TIME, {{"alpha", 0.0}}, {.clock = &clock});
    clock.delayedCall(PHOTO_ANIM_TIME, [this, price] { showBadge(price); }, this);
}

void PolaroidManager::showBadge(quint32 price)
{
    delete _flash.data();
    const int d = Scaler::getScaledValue(ORANGE_CIRCLE_SZ);
    auto* badge = new DisplayObject();
    badge->graphics().beginFill(BADGE_COLOR);
    badge->graphics().drawCircle(0, 0, d / 2.0);
    badge->graphics().endFill();
    auto* label = new TextField(badge);
    label->setAutoSize(TextField::AutoSize::Left);
    FontManager::getInstance().setFontsForPolaroidPriceLabel(*label);
    label->setText(QString::number(price) + QStringLiteral(",-"));
    label->setPos(-label->width() / 2, label->height() / 2 - d / 2.0);
    badge->setPos(Scaler::truncate(Scaler::VIEW_RIGHT() - Scaler::getScaledValue(ORANGE_CIRCLE_MARGING) - d / 2.0),
                  Scaler::truncate(Scaler::VIEW_HEIGHT() - Scaler::getScaledValue(ORANGE_CIRCLE_MARGING) - d / 2.0));
    badge->setUniformScale(1.5);
    badge->setRotation(-5);
    _badge = onTop(badge);
    Clock& clock = wizardClock();
    Tween::to(badge, PHOTO_ANIM_TIME, {{"uniformScale", 1.0}, {"rotation", 0.0}}, {.ease = "quadInOut", .clock = &clock});
    clock.delayedCall(PHOTO_ANIM_TIME, [this] { shrinkPhoto(); }, this);
}

void PolaroidManager::shrinkPhoto()
{
    _current = viewSnapshot();
    delete _badge.data();
    delete _image.data();
    _photo = onTop(centred(_current));
    _photo->setPos(Scaler::centerX(), Scaler::centerY());
    Clock& clock = wizardClock();
    Tween::to(_photo, PHOTO_ANIM_TIME, {{"uniformScale", 0.5}, {"rotation", -5.0}}, {.ease = "quadInOut", .clock = &clock});
    Tween::to(_photo, 250, {{"alpha", 0.0}}, {.delay = 1000, .clock = &clock});
    clock.delayedCall(1250, [this] { keepPhoto(); }, this);
}

void PolaroidManager::keepPhoto()
{
    const QSize size(std::max(1, Scaler::truncate(_current.width() * POLAROID_SCALE_FAC)),
                     std::max(1, Scaler::truncate(_current.height() * POLAROID_SCALE_FAC)));
    _collection << _current.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    delete _photo.data();
    _current = QImage();
    dispatchEvent(Event(TAKE_PICTURE_ANIM_COMPLETE));
}
