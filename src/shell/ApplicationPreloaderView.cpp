#include "shell/ApplicationPreloaderView.h"

#include "platform/Clock.h"
#include "platform/Stage.h"
#include "shell/Debug.h"
#include "shell/DeviceUtil.h"
#include "shell/whitelabel/ResourceBitmap.h"
#include "shell/whitelabel/ResourceConfig.h"

#include <QDir>
#include <algorithm>
#include <QImage>
#include <QImageReader>
#include <QtConcurrent/QtConcurrentRun>

ApplicationPreloaderView::ApplicationPreloaderView(DisplayObject* owner, bool smartphone)
    : _owner(owner), _smartphone(smartphone)
{
    _listeners.listen(*this, ADDED_TO_STAGE, [this](const Event&) { onAddedToStage(); });
    connect(&_decoding, &QFutureWatcher<QImage>::finished, this, [this] { showDecoded(); });
}

// A decode still under way finishes on its own (it holds only the path and
// the size), and its picture is dropped: the boot never waits for the splash.
ApplicationPreloaderView::~ApplicationPreloaderView() = default;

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
    return ImgMobile;
}

QString ApplicationPreloaderView::picturePath(const QString& picture)
{
    return QDir(ResourceConfig::defaultAssetRoot()).filePath(picture);
}

namespace {
// The picture at the size that covers the stage (never larger than the file).
QImage decodeCovering(const QString& path, QSizeF stageSize)
{
    QImageReader reader(path);
    const QSize size = reader.size();
    if (size.isEmpty())
        return {};
    const qreal cover = std::max(stageSize.width() / size.width(), stageSize.height() / size.height());
    if (cover > 0 && cover < 1)
        reader.setScaledSize((QSizeF(size) * cover).toSize().expandedTo(QSize(1, 1)));
    return reader.read();
}
} // namespace

void ApplicationPreloaderView::onAddedToStage()
{
    const Stage* stage = _owner && _owner->stage() ? _owner->stage() : this->stage();
    _shownPicture = pictureFor(_smartphone, stage->stageSize());
    const QString path = picturePath(_shownPicture);
    _pictureSize = QImageReader(path).size();
    if (_pictureSize.isEmpty())
        Debug::warning(this, QStringLiteral("Splash picture missing: ") + path);
    if (_picture)
        takeChild(_picture);
    // One clear pixel stretched to the file's size stands in until the pixels come.
    QImage placeholder(1, 1, QImage::Format_ARGB32_Premultiplied);
    placeholder.fill(Qt::transparent);
    _picture = addChild(std::make_unique<ResourceBitmap>(std::move(placeholder)));
    _picture->setPos(0, 0);
    _picture->setScaleX(std::max(1, _pictureSize.width()));
    _picture->setScaleY(std::max(1, _pictureSize.height()));
    if (!_pictureSize.isEmpty()) {
        _decoding.setFuture(QtConcurrent::run(decodeCovering, path, stage->stageSize()));
    }
    Clock::instance().delayedCall(FIT_DELAY, [this] { fitToStage(); }, this);
}

void ApplicationPreloaderView::showDecoded()
{
    const QImage image = _decoding.future().isValid() && _decoding.future().resultCount() > 0 ? _decoding.result()
                                                                                              : QImage();
    if (image.isNull() || !_picture)
        return;
    // Drawn at the file's size in the splash's units, whatever size it was
    // decoded at; each axis on its own, since the decoded size is rounded to
    // whole pixels.
    _picture->setImage(image);
    _picture->setScaleX(qreal(_pictureSize.width()) / image.width());
    _picture->setScaleY(qreal(_pictureSize.height()) / image.height());
    _pictureShown = true;
}

void ApplicationPreloaderView::waitForPicture()
{
    if (_decoding.isRunning() || _decoding.isFinished()) {
        _decoding.waitForFinished();
        showDecoded();
    }
}

bool ApplicationPreloaderView::isPictureShown() const
{
    return _pictureShown;
}

void ApplicationPreloaderView::fitToStage()
{
    const Stage* stage = _owner && _owner->stage() ? _owner->stage() : this->stage();
    if (!stage)
        return;
    const QSizeF picture = _pictureSize;
    if (picture.isEmpty())
        return;
    const qreal scale = std::max(stage->stageWidth() / picture.width(), stage->stageHeight() / picture.height());
    setUniformScale(scale);
    setPos((stage->stageWidth() - picture.width() * scale) / 2, (stage->stageHeight() - picture.height() * scale) / 2);
}
