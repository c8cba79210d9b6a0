/*
 * Plays one clip through a media stream and paints its latest picture over a colour quad. play()
 * schedules start() on the wizard's clock, and start() runs the stream and arms a watchdog. End of
 * media, a failure and the watchdog all lead to end(), whose flag lets COMPLETE out a single time.
 */
#include "wizard/stageTransitionVideo/VideoPlayerMobile.h"

#include "platform/Event.h"
#include "platform/MediaModule.h"
#include "shell/Debug.h"
#include "wizard/WizardClock.h"

#include <QPainter>

VideoPlayerMobile::VideoPlayerMobile(const QString& file, quint32 color, QSizeF quadSize, QRectF videoArea)
    : _player(MediaModule::instance().createStream(false)), _color(QRgb(color)), _quadSize(quadSize),
      _videoArea(videoArea), _clock(&wizardClock())
{
    setMouseEnabled(false);
    _player->showPictures([this](const QImage& image) {
        _frame = image;
        ++_framesShown;
        update();
    });
    _player->setSource(file);
    MediaStream::Listeners listeners;
    listeners.statusChanged = [this](MediaStream::Status status) {
        if (status == MediaStream::Status::EndOfMedia || status == MediaStream::Status::Invalid)
            end();
    };
    listeners.failed = [this](const QString& text) {
        Debug::warning(this, QStringLiteral("clip failed: ") + text);
        end();
    };
    // A duration learned before the start needs no action, as start() reads it itself; a later one
    // replaces the running watchdog.
    listeners.durationChanged = [this](qint64 ms) {
        if (_started)
            armWatchdog(ms);
    };
    _player->setListeners(std::move(listeners));
}

VideoPlayerMobile::~VideoPlayerMobile()
{
    // Both calls capture this object, so neither may outlive it.
    _clock->cancel(_startCall);
    _clock->cancel(_watchdog);
}

void VideoPlayerMobile::play(qint64 startDelayMs)
{
    _startCall = _clock->delayedCall(startDelayMs, [this] { start(); }, this);
}

void VideoPlayerMobile::start()
{
    // The clip may have failed before play() was called, when end() had no start call to cancel.
    if (_ended)
        return;
    _started = true;
    _player->play();
    armWatchdog(_player->duration());
}

void VideoPlayerMobile::armWatchdog(qint64 durationMs)
{
    _clock->cancel(_watchdog);
    // An unknown duration of 0 or below leaves just the grace time, 2000 ms; once 5000 ms is
    // reported, the wait restarts at 7000 ms.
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
    // Set before the dispatch, so a listener that causes another end() gets no second COMPLETE.
    _ended = true;
    _clock->cancel(_watchdog);
    _clock->cancel(_startCall);
    dispatchEvent(Event(COMPLETE));
}

QRectF VideoPlayerMobile::boundingRect() const
{
    // The video area may reach beyond the quad, and the graphics scene needs bounds that hold
    // everything paint() draws.
    return QRectF(QPointF(), _quadSize).united(_videoArea);
}

void VideoPlayerMobile::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->fillRect(QRectF(QPointF(), _quadSize), _color);
    if (!_frame.isNull())
        painter->drawImage(_videoArea, _frame);
}
