#include "shell/ApplicationPreloaderView.h"

#include "platform/Clock.h"
#include "platform/Stage.h"
#include "shell/Debug.h"
#include "shell/DeviceUtil.h"
#include "shell/whitelabel/ResourceBitmap.h"
#include "shell/whitelabel/ResourceConfig.h"

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <cmath>
#include <limits>

ApplicationPreloaderView::ApplicationPreloaderView(DisplayObject* owner, bool smartphone)
    : _owner(owner), _smartphone(smartphone)
{
    _listeners.listen(*this, ADDED_TO_STAGE, [this](const Event&) { onAddedToStage(); });
}

bool ApplicationPreloaderView::defaultSmartphone()
{
    return DeviceUtil::isSmartphone();
}

QString ApplicationPreloaderView::pictureFor(bool smartphone, QSizeF stageSize)
{
    if (!smartphone)
        return Img;
    if (stageSize.height() == HEIGHT_IX)
        return PreloaderIX;
    if (stageSize.height() == HEIGHT_6S)
        return Preloader6S;
    if (stageSize.isEmpty())
        return ImgMobile;
    // Compared as logarithms, so a picture twice as tall is as far off as one twice as wide.
    const auto distance = [&](const QString& picture) {
        const QSize size = QImageReader(picturePath(picture)).size();
        if (size.isEmpty())
            return std::numeric_limits<double>::infinity();
        const double ratio = (double(size.width()) / size.height()) / (stageSize.width() / stageSize.height());
        return std::abs(std::log(ratio));
    };
    QString nearest = ImgMobile;
    double nearestDistance = distance(ImgMobile);
    for (const QString& picture : {PreloaderIX, Preloader6S}) {
        const double d = distance(picture);
        if (d < nearestDistance) {
            nearest = picture;
            nearestDistance = d;
        }
    }
    return nearest;
}

QString ApplicationPreloaderView::picturePath(const QString& picture)
{
    return QDir(ResourceConfig::defaultAssetRoot()).filePath(picture);
}

void ApplicationPreloaderView::onAddedToStage()
{
    const Stage* stage = _owner && _owner->stage() ? _owner->stage() : this->stage();
    _shownPicture = pictureFor(_smartphone, stage->stageSize());
    QImage image(picturePath(_shownPicture));
    if (image.isNull())
        Debug::warning(this, QStringLiteral("Splash picture missing: ") + picturePath(_shownPicture));
    if (_picture)
        takeChild(_picture);
    _picture = addChild(std::make_unique<ResourceBitmap>(std::move(image)));
    _picture->setPos(0, 0);
    Clock::instance().delayedCall(FIT_DELAY, [this] { fitToStage(); }, this);
}

void ApplicationPreloaderView::fitToStage()
{
    const Stage* stage = _owner && _owner->stage() ? _owner->stage() : this->stage();
    if (!stage)
        return;
    const QSizeF picture = _picture->image().size();
    if (picture.isEmpty())
        return;
    const qreal scale = std::max(stage->stageWidth() / picture.width(), stage->stageHeight() / picture.height());
    setUniformScale(scale);
    setPos((stage->stageWidth() - picture.width() * scale) / 2, (stage->stageHeight() - picture.height() * scale) / 2);
}
