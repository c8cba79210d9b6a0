#include "shell/ApplicationPreloaderView.h"

#include "platform/Clock.h"
#include "platform/Stage.h"
#include "shell/Debug.h"
#include "shell/DeviceUtil.h"
#include "shell/whitelabel/ResourceBitmap.h"
#include "shell/whitelabel/ResourceConfig.h"

#include <QDir>
#include <QImage>

ApplicationPreloaderView::ApplicationPreloaderView(DisplayObject* owner, bool smartphone)
    : _owner(owner), _smartphone(smartphone)
{
    _listeners.listen(*this, ADDED_TO_STAGE, [this](const Event&) { onAddedToStage(); });
}

bool ApplicationPreloaderView::defaultSmartphone()
{
    return DeviceUtil::isSmartphone();
}

QString ApplicationPreloaderView::pictureFor(bool smartphone, qreal stageHeight)
{
    if (!smartphone)
        return Img;
    if (stageHeight == HEIGHT_IX)
        return PreloaderIX;
    if (stageHeight == HEIGHT_6S)
        return Preloader6S;
    return ImgMobile;
}

QString ApplicationPreloaderView::picturePath(const QString& picture)
{
    return QDir(ResourceConfig::defaultAssetRoot()).filePath(picture);
}

void ApplicationPreloaderView::onAddedToStage()
{
    const Stage* stage = _owner && _owner->stage() ? _owner->stage() : this->stage();
    _shownPicture = pictureFor(_smartphone, stage->stageHeight());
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
    setWidth(stage->stageWidth());
    setHeight(stage->stageHeight());
}
