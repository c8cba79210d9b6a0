/*
 * Wraps a QMediaPlayer and turns its signals into plain callbacks. The callbacks are looked up
 * when a signal arrives, so they can be replaced later or left empty. Pictures flow through a
 * video sink that exists once showPictures() has been called.
 */
#include "modules/media/QtMediaStream.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

namespace {

MediaStream::Status statusOf(QMediaPlayer::MediaStatus status)
{
    switch (status) {
    case QMediaPlayer::NoMedia:
        return MediaStream::Status::NoMedia;
    case QMediaPlayer::LoadingMedia:
        return MediaStream::Status::Loading;
    case QMediaPlayer::EndOfMedia:
        return MediaStream::Status::EndOfMedia;
    case QMediaPlayer::InvalidMedia:
        return MediaStream::Status::Invalid;
    // Stalled, buffering and buffered media have their source loaded too, so they count as Loaded.
    default:
        return MediaStream::Status::Loaded;
    }
}

} // namespace

QtMediaStream::QtMediaStream(bool sound) : _player(new QMediaPlayer)
{
    // Without an output the player runs silently and setVolume() does nothing. The player is the
    // output's parent and deletes it.
    if (sound && !QMediaDevices::audioOutputs().isEmpty())
        _player->setAudioOutput(new QAudioOutput(_player));
    connectPlayer();
}

QtMediaStream::~QtMediaStream()
{
    // Stopping the player emits signals, so the connections are cut first; otherwise callbacks
    // would run while this object is being destroyed.
    _player->disconnect(this);
    if (_sink)
        _sink->disconnect(this);
    _player->stop();
    // The player may still be emitting a signal further up the call stack, so the event loop
    // deletes it later, together with the sink and the audio output as its children.
    _player->deleteLater();
}

void QtMediaStream::connectPlayer()
{
    connect(_player, &QMediaPlayer::playbackStateChanged, this, [this](QMediaPlayer::PlaybackState state) {
        if (_listeners.playingChanged)
            _listeners.playingChanged(state == QMediaPlayer::PlayingState);
    });
    connect(_player, &QMediaPlayer::durationChanged, this, [this](qint64 ms) {
        if (_listeners.durationChanged)
            _listeners.durationChanged(ms);
    });
    // Status changes and errors arrive from the event loop, after the player's own call has
    // returned, so a listener can call the player again without nesting inside its signal. Playing
    // and duration changes are delivered directly.
    const auto queued = Qt::QueuedConnection;
    connect(
        _player, &QMediaPlayer::mediaStatusChanged, this,
        [this](QMediaPlayer::MediaStatus status) {
            if (_listeners.statusChanged)
                _listeners.statusChanged(statusOf(status));
        },
        queued);
    connect(
        _player, &QMediaPlayer::errorOccurred, this,
        [this](QMediaPlayer::Error error, const QString& text) {
            if (error != QMediaPlayer::NoError && _listeners.failed)
                _listeners.failed(text);
        },
        queued);
}

void QtMediaStream::setListeners(Listeners listeners)
{
    _listeners = std::move(listeners);
}

void QtMediaStream::showPictures(std::function<void(const QImage&)> frame)
{
    _frame = std::move(frame);
    // A second call only swaps the callback; connecting again would deliver each picture twice.
    if (_sink)
        return;
    _sink = new QVideoSink(_player);
    connect(_sink, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) {
        if (!frame.isValid() || !_frame)
            return;
        const QImage image = frame.toImage();
        // A frame that cannot be converted gives a null image and is dropped, so the receiver
        // keeps its previous picture.
        if (!image.isNull())
            _frame(image);
    });
    _player->setVideoSink(_sink);
}

void QtMediaStream::setSource(const QString& localFile)
{
    _player->setSource(QUrl::fromLocalFile(localFile));
}

void QtMediaStream::play()
{
    _player->play();
}

void QtMediaStream::pause()
{
    _player->pause();
}

void QtMediaStream::stop()
{
    _player->stop();
}

void QtMediaStream::setPosition(qint64 ms)
{
    _player->setPosition(ms);
}

qint64 QtMediaStream::position() const
{
    return _player->position();
}

qint64 QtMediaStream::duration() const
{
    return _player->duration();
}

bool QtMediaStream::isSeekable() const
{
    return _player->isSeekable();
}

void QtMediaStream::setVolume(double volume)
{
    // A stream without sound has no audio output to set. Values outside the range are clamped, so
    // 1.5 plays at 1.0.
    if (QAudioOutput* audio = _player->audioOutput())
        audio->setVolume(float(std::clamp(volume, 0.0, 1.0)));
}
