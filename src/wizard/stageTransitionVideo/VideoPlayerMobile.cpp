#include "wizard/stageTransitionVideo/VideoPlayerMobile.h"

#include "platform/Event.h"
#include "shell/Debug.h"
#include "wizard/WizardClock.h"

#include <QMediaPlayer>
#include <QPainter>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

VideoPlayerMobile::VideoPlayerMobile(const QString& file, quint32 color, QSizeF quadSize, QRectF videoArea)
    : _player(std::make_unique<QMediaPlayer>()), _sink(std::make_unique<QVideoSink>()), _color(QRgb(color)),
      _quadSize(quadSize), _videoArea(videoArea), _clock(&wizardClock())
{
    setMouseEnabled(false);
    _player->setVideoSink(_sink.get());
    _player->setSource(QUrl::fromLocalFile(file));
    connect(_sink.get(), &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) {
        const QImage image = frame.toImage();
        if (!image.isNull()) {
            _frame = image;
            update();
        }
    });
    connect(_player.get(), &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia)
            end();
    });
    connect(_player.get(), &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error, const QString& text) {
        Debug::warning(this, QStringLiteral("clip failed: ") + text);
        end();
    });
    connect(_player.get(), &QMediaPlayer::durationChanged, this, [this](qint64 ms) {
        if (_started)
            armWatchdog(ms);
    });
}

VideoPlayerMobile::~VideoPlayerMobile()
{
    _clock->cancel(_startCall);
    _clock->cancel(_watchdog);
    disconnect(_player.get(), nullptr, this, nullptr);
    disconnect(_sink.get(), nullptr, this, nullptr);
    _player->stop();
}

void VideoPlayerMobile::play(qint64 startDelayMs)
{
    _startCall = _clock->delayedCall(startDelayMs, [this] { start(); }, this);
}

void VideoPlayerMobile::start()
{
    if (_ended)
        return;
    _started = true;
    _player->play();
    armWatchdog(_player->duration());
}

void VideoPlayerMobile::armWatchdog(qint64 durationMs)
{
    _clock->cancel(_watchdog);
    _watchdog = _clock->delayedCall(std::max<qint64>(0, durationMs) + GRACE_MS, [this] {
        Debug::warning(this, QStringLiteral("clip did not end in time; taken as ended"));
        end();
    }, this);
}

void VideoPlayerMobile::pause()
{
    _player->pause();
}

void VideoPlayerMobile::resume()
{
    if (_started && !_ended)
        _player->play();
}

void VideoPlayerMobile::end()
{
    if (_ended)
        return;
    _ended = true;
    _clock->cancel(_watchdog);
    _clock->cancel(_startCall);
    dispatchEvent(Event(COMPLETE));
}

QRectF VideoPlayerMobile::boundingRect() const
{
    return QRectF(QPointF(), _quadSize).united(_videoArea);
}

void VideoPlayerMobile::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->fillRect(QRectF(QPointF(), _quadSize), _color);
    if (!_frame.isNull())
        painter->drawImage(_videoArea, _frame);
}
