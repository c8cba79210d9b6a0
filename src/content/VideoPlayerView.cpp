#include "content/VideoPlayerView.h"

#include "content/DecisionView.h"
#include "content/HSlider.h"
#include "content/OverlayView.h"
#include "content/StopText.h"
#include "content/VideoSkipEvent.h"
#include "content/VideoSurface.h"
#include "platform/PointerEvent.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "platform/Tween.h"
#include "shell/NavigationEvent.h"
#include "shell/components/CloseButton.h"
#include "shell/components/SliderEvent.h"

#include <QMediaPlayer>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace {

constexpr qint64 STOP_FADE_MS = 200;
constexpr qreal SLIDER_MARGIN = 40;

QString timeText(double seconds)
{
    const int whole = std::isfinite(seconds) ? std::max(0, int(seconds)) : 0;
    return QStringLiteral("%1:%2").arg(whole / 60, 2, 10, QLatin1Char('0')).arg(whole % 60, 2, 10, QLatin1Char('0'));
}

Tween::Options sineIn()
{
    Tween::Options options;
    options.ease = QStringLiteral("sineIn");
    return options;
}

template <class List> void sortByTime(List& list)
{
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.time() < b.time(); });
}

} // namespace

VideoPlayerView::VideoPlayerView(bool desktopMode)
    : _desktopMode(desktopMode), _progressSlider(addChild(GenericSlider::create<HSlider>(100.0))),
      _subtitleBox(addChild(std::make_unique<DisplayObject>())), _subtitle(_subtitleBox->addChild(StopText::make(26))),
      _timeText(addChild(StopText::make(20))), _closeButton(addChild(std::make_unique<CloseButton>())),
      _decisionView(addChild(std::make_unique<DecisionView>())), _overlayView(addChild(std::make_unique<OverlayView>()))
{
    _subtitleBox->setVisible(false);
    _listeners.listen(*this, ADDED_TO_STAGE, [this](const Event&) { onAddedToStage(); });
    _listeners.listen(*this, REMOVED_FROM_STAGE, [this](const Event&) { onRemovedFromStage(); });
    _listeners.listen(*_progressSlider, SliderEvent::CUE_POINT_HIT,
                      [this](const Event& e) { onCuePointHit(e.as<SliderEvent>()->cuePoint()); });
    _listeners.listen(*_progressSlider, SliderEvent::GRAB_START, [this](const Event&) { onGrabStarted(); });
    _listeners.listen(*_progressSlider, SliderEvent::SLIDED, [this](const Event&) { onSlided(); });
    _listeners.listen(*_progressSlider, SliderEvent::GRAB_END, [this](const Event&) { onGrabEnd(); });
    _listeners.listen(*_closeButton, PointerEvent::CLICK, [this](const Event&) {
        _closePressed = true;
        dispatchEvent(NavigationEvent::switchTo(NavigationEvent::TARGET_DASHBOARD));
    });
}

VideoPlayerView::~VideoPlayerView() = default;

void VideoPlayerView::onAddedToStage()
{
    _closePressed = false;
    _streamClosed = false;
    _failed = false;
    _stream = std::make_unique<QMediaPlayer>();
    // Queued: a notice may end this stay, which must not delete the stream
    // while it is still sending.
    const auto queued = Qt::QueuedConnection;
    connect(_stream.get(), &QMediaPlayer::playbackStateChanged, this, [this](QMediaPlayer::PlaybackState state) {
        _playing = state == QMediaPlayer::PlayingState;
    });
    connect(_stream.get(), &QMediaPlayer::durationChanged, this, [this](qint64 ms) {
        if (ms == 0)
            return;
        _duration = ms / 1000.0;
        _progressSlider->setMax(_duration);
    });
    connect(
        _stream.get(), &QMediaPlayer::mediaStatusChanged, this,
        [this](QMediaPlayer::MediaStatus status) {
            if (status == QMediaPlayer::EndOfMedia)
                onEndOfMedia();
            else if (status == QMediaPlayer::InvalidMedia)
                onFailure();
        },
        queued);
    connect(
        _stream.get(), &QMediaPlayer::errorOccurred, this,
        [this](QMediaPlayer::Error error) {
            if (error != QMediaPlayer::NoError)
                onFailure();
        },
        queued);
    auto surface = std::make_unique<VideoSurface>(100, 100, _desktopMode);
    surface->attachStream(_stream.get());
    _surfaceReady = false;
    _stayListeners.listen(*surface, VideoSurface::INIT, [this](const Event&) {
        _surfaceReady = true;
        startStream();
    });
    _surface = static_cast<VideoSurface*>(addChildAt(surface.release(), 0));
    _stayListeners.listen(*stage(), Stage::RESIZE, [this](const Event&) { layout(); });
    layout();
}

void VideoPlayerView::onRemovedFromStage()
{
    _stayListeners.clear();
    Clock::instance().removeFrameListener(std::exchange(_frameListener, 0));
    Clock::instance().cancel(std::exchange(_subtitleHide, 0));
    if (_surface)
        takeChild(std::exchange(_surface, nullptr));
    if (_stream) {
        _streamClosed = true;
        _stream->disconnect(this);
        _stream->stop();
        _stream.release()->deleteLater();
    }
    _playing = false;
}

void VideoPlayerView::play(const QString& path)
{
    _requestedPath = path;
    if (_surfaceReady)
        startStream();
}

void VideoPlayerView::startStream()
{
    if (!_stream || _requestedPath.isEmpty())
        return;
    _stream->setSource(QUrl::fromLocalFile(_requestedPath));
    _stream->setPosition(0);
    _stream->play();
    if (!_frameListener)
        _frameListener = Clock::instance().addFrameListener([this] { onFrame(); }, this);
}

void VideoPlayerView::pause()
{
    if (_stream)
        _stream->pause();
    Clock::instance().removeFrameListener(std::exchange(_frameListener, 0));
}

void VideoPlayerView::stop()
{
    if (_stream) {
        _stream->pause();
        _stream->setPosition(0);
    }
}

void VideoPlayerView::seek(double time)
{
    if (!_stopShown) {
        const auto next = _stops.lowerBound(_progress);
        if (next != _stops.end() && next.key() < time)
            _progressSlider->unlock();
    }
    if (_stream)
        _stream->setPosition(qint64(std::llround(time * 1000)));
    resume(true);
}

void VideoPlayerView::resume(bool force)
{
    if (force && _stopShown)
        _progressSlider->unlock();
    if (_stream)
        _stream->play();
    fadeOutStops();
    _stopShown = false;
    if (!_frameListener && _stream)
        _frameListener = Clock::instance().addFrameListener([this] { onFrame(); }, this);
}

void VideoPlayerView::clear()
{
    _timeline.clear();
    _skipped.clear();
    _stops.clear();
    _hasPending = false;
    _pendingIndex = -1;
    _progress = 0;
    _progressSlider->clearCuePoints();
}

void VideoPlayerView::addSubTitle(const SubTitleModel& subTitle)
{
    if (!subTitle.enabled)
        return;
    _timeline.append({subTitle.timecode, subTitle});
    sortByTime(_timeline);
}

void VideoPlayerView::addOptional(const OptionalModel& optional)
{
    if (optional.enabled)
        return;
    _skipped.append(optional);
    std::stable_sort(_skipped.begin(), _skipped.end(),
                     [](const auto& a, const auto& b) { return OptionalModel::sortBehavior(a, b) < 0; });
    _timeline.append({optional.timecode, optional});
    sortByTime(_timeline);
}

void VideoPlayerView::addDecision(const DecisionModel& decision)
{
    _progressSlider->addCuePoint(decision.timecode);
    _stops.insert(decision.timecode, decision);
}

void VideoPlayerView::addOverlay(const OverlayModel& overlay)
{
    _progressSlider->addCuePoint(overlay.timecode);
    _stops.insert(overlay.timecode, overlay);
}

double VideoPlayerView::position() const
{
    return _stream ? _stream->position() / 1000.0 : 0;
}

QString VideoPlayerView::subtitleText() const
{
    return _subtitleBox->isVisible() ? _subtitle->text() : QString();
}

void VideoPlayerView::onFrame()
{
    if (_searching)
        return;
    _progressSlider->setValue(position());
    // A cue point may have paused the stream and ended the frame updates.
    handleProgress(position(), false);
}

void VideoPlayerView::handleProgress(double p, bool slided)
{
    const double previous = _progress;
    _timeText->setText(timeText(p) + QStringLiteral(" / ") + timeText(_duration));
    if (_hasPending && p >= _timeline[_pendingIndex].time()) {
        const auto entry = _timeline[_pendingIndex];
        _hasPending = false;
        if (!slided) {
            if (const auto* subTitle = std::get_if<SubTitleModel>(&entry.data()))
                showSubTitle(*subTitle);
            else if (const auto* segment = std::get_if<OptionalModel>(&entry.data()))
                dispatchEvent(VideoSkipEvent(VideoSkipEvent::SKIP, segment->timecode + segment->duration));
        }
    } else if (!_hasPending && _pendingIndex < int(_timeline.size()) - 1) {
        for (int i = 0; i < _timeline.size(); ++i) {
            if (_timeline[i].time() >= p) {
                _pendingIndex = i;
                _hasPending = true;
                break;
            }
        }
    }
    _progress = p;
    if (_progress < previous) {
        _hasPending = false;
        _pendingIndex = -1;
    }
}

void VideoPlayerView::showSubTitle(const SubTitleModel& subTitle)
{
    _subtitle->setText(subTitle.text);
    _subtitleBox->setVisible(true);
    layout();
    const qint64 shownMs = std::max(qint64(std::floor(subTitle.duration)) * 1000, MIN_SUBTITLE_MS);
    Clock::instance().cancel(_subtitleHide);
    _subtitleHide = Clock::instance().delayedCall(shownMs, [this] { _subtitleBox->setVisible(false); }, this);
}

void VideoPlayerView::onCuePointHit(double time)
{
    if (_searching) {
        _progressSlider->unlock();
        return;
    }
    pause();
    const auto stop = _stops.constFind(time);
    if (stop == _stops.constEnd())
        return;
    if (const auto* decision = std::get_if<DecisionModel>(&stop.value())) {
        _decisionView->setDecision(*decision);
        showStop(*_decisionView);
    } else {
        _overlayView->setOverlay(std::get<OverlayModel>(stop.value()));
        showStop(*_overlayView);
    }
    _stopShown = true;
}

void VideoPlayerView::showStop(DisplayObject& view)
{
    Tween::killTweensOf(&view);
    Tween::to(&view, STOP_FADE_MS, {{"autoAlpha", 1.0}}, sineIn());
}

void VideoPlayerView::fadeOutStops()
{
    for (DisplayObject* view : {static_cast<DisplayObject*>(_decisionView), static_cast<DisplayObject*>(_overlayView)}) {
        if (!view->isVisible())
            continue;
        Tween::killTweensOf(view);
        Tween::to(view, STOP_FADE_MS, {{"autoAlpha", 0.0}}, sineIn());
    }
}

void VideoPlayerView::onGrabStarted()
{
    _wasPlaying = _playing;
    pause();
    _searching = true;
    skipOptionalsAfterDrag();
}

void VideoPlayerView::onSlided()
{
    const double value = _progressSlider->value();
    if (_stream)
        _stream->setPosition(qint64(std::llround(value * 1000)));
    handleProgress(value, true);
}

void VideoPlayerView::onGrabEnd()
{
    if (_wasPlaying)
        resume();
    _searching = false;
    skipOptionalsAfterDrag();
}

void VideoPlayerView::skipOptionalsAfterDrag()
{
    for (const OptionalModel& segment : std::as_const(_skipped)) {
        const double end = segment.timecode + segment.duration;
        if (_progress >= segment.timecode && _progress < end) {
            if (_stream)
                _stream->setPosition(qint64(std::llround(end * 1000)));
            handleProgress(end, true);
        }
    }
}

// Reported once per stay, however many notices the stream sends about it.
void VideoPlayerView::onFailure()
{
    if (_failed || _streamClosed)
        return;
    _failed = true;
    pause();
    dispatchEvent(Event(PLAYBACK_FAILED, true));
}

void VideoPlayerView::onEndOfMedia()
{
    if (_closePressed || _streamClosed || _searching)
        return;
    _closePressed = false;
    dispatchEvent(Event(VIDEO_COMPLETE, true));
}

void VideoPlayerView::layout()
{
    if (!stage())
        return;
    const qreal w = stage()->stageWidth();
    const qreal h = stage()->stageHeight();
    graphics().clear();
    graphics().beginFill(0x000000, 1);
    graphics().drawRect(0, 0, w, h);
    graphics().endFill();
    if (_surface)
        _surface->resize(int(w), int(h));
    _progressSlider->resize(std::max(0.0, (w - 2 * SLIDER_MARGIN) / _progressSlider->scaleX() - 30));
    _progressSlider->setPos(SLIDER_MARGIN, h - SLIDER_MARGIN - _progressSlider->height());
    _timeText->setWidth(200);
    _timeText->setPos(w - SLIDER_MARGIN - 200, h - SLIDER_MARGIN - _progressSlider->height() - 30);
    _subtitle->setWidth(w * 0.7);
    _subtitle->setPos(16, 10);
    _subtitleBox->graphics().clear();
    _subtitleBox->graphics().beginFill(0x000000, 0.6);
    _subtitleBox->graphics().drawRoundRect(0, 0, w * 0.7 + 32, _subtitle->height() + 20, 12);
    _subtitleBox->graphics().endFill();
    _subtitleBox->setPos(w * 0.15 - 16, h - 4 * SLIDER_MARGIN - _subtitle->height());
    _closeButton->setPos(w - SLIDER_MARGIN - _closeButton->width(), SLIDER_MARGIN);
    _decisionView->layout(w, h);
    _overlayView->layout(w, h);
}
