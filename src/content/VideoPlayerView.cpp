#include "content/VideoPlayerView.h"

#include "content/DecisionView.h"
#include "content/HSlider.h"
#include "content/OverlayView.h"
#include "content/PlayPauseButton.h"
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
#include "shell/components/ToggleEvent.h"

#include <QMediaPlayer>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace {

constexpr qint64 STOP_FADE_MS = 200;
constexpr qreal SLIDER_MARGIN = 40;

Tween::Options eased(const QString& curve)
{
    Tween::Options options;
    options.ease = curve;
    return options;
}

Tween::Options sineIn()
{
    return eased(QStringLiteral("sineIn"));
}

template <class List> void sortByTime(List& list)
{
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.time() < b.time(); });
}

} // namespace

QString VideoPlayerView::timeText(double seconds)
{
    const qint64 whole = std::isfinite(seconds) ? std::max<qint64>(0, qint64(seconds)) : 0;
    return QStringLiteral("%1:%2").arg(whole / 60, 2, 10, QLatin1Char('0')).arg(whole % 60, 2, 10, QLatin1Char('0'));
}

VideoPlayerView::VideoPlayerView(bool desktopMode)
    : _desktopMode(desktopMode), _subtitleBox(addChild(std::make_unique<DisplayObject>())),
      _subtitle(_subtitleBox->addChild(StopText::make(26))), _closeButton(addChild(std::make_unique<CloseButton>())),
      _controls(addChild(std::make_unique<DisplayObject>())),
      _progressSlider(_controls->addChild(GenericSlider::create<HSlider>(100.0))),
      _playPause(_controls->addChild(std::make_unique<PlayPauseButton>())),
      _timeText(_controls->addChild(StopText::make(20))), _totalText(_controls->addChild(StopText::make(20))),
      _decisionView(addChild(std::make_unique<DecisionView>())), _overlayView(addChild(std::make_unique<OverlayView>()))
{
    _subtitleBox->setVisible(false);
    _controls->setVisible(false);
    _controls->setAlpha(0);
    for (TextField* text : {_timeText, _totalText}) {
        text->setWordWrap(false);
        text->setMultiline(false);
        text->setAutoSize(TextField::AutoSize::Left);
    }
    _listeners.listen(*_playPause, ToggleEvent::TOGGLED, [this](const Event&) { onPlayPauseToggled(); });
    _listeners.listen(*this, PointerEvent::MOUSE_DOWN, [this](const Event& e) { onPress(e); });
    _listeners.listen(*this, PointerEvent::MOUSE_UP, [this](const Event& e) { onRelease(e); });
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
        _playPause->setToggled(_playing);
    });
    connect(_stream.get(), &QMediaPlayer::durationChanged, this, [this](qint64 ms) {
        if (ms == 0)
            return;
        _duration = ms / 1000.0;
        _progressSlider->setMax(_duration);
        _totalText->setText(timeText(_duration));
        placeControls();
    });
    connect(
        _stream.get(), &QMediaPlayer::mediaStatusChanged, this,
        [this](QMediaPlayer::MediaStatus status) {
            if (status != QMediaPlayer::LoadingMedia && status != QMediaPlayer::InvalidMedia)
                Clock::instance().cancel(std::exchange(_loadTimeout, 0));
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
    Clock::instance().cancel(std::exchange(_controlsHide, 0));
    Clock::instance().cancel(std::exchange(_loadTimeout, 0));
    Tween::killTweensOf(_controls);
    Tween::killTweensOf(this);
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
    Clock::instance().cancel(_loadTimeout);
    _loadTimeout = Clock::instance().delayedCall(LOAD_TIMEOUT_MS, [this] { onFailure(); }, this);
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
    _timeText->setText(timeText(p));
    placeControls();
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
    placeControls();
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
    hideControls();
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

bool VideoPlayerView::controlsShown() const
{
    return _controls->isVisible();
}

void VideoPlayerView::showControls()
{
    Tween::killTweensOf(_controls);
    Tween::killTweensOf(this);
    _controls->setVisible(true);
    Tween::to(_controls, CONTROL_ANIMATION_DURATION, {{"alpha", 1.0}}, eased(QStringLiteral("elasticInOut")));
    Tween::to(this, CONTROL_ANIMATION_DURATION, {{"uiOffset", 1.0}}, eased(QStringLiteral("cubicOut")));
    _progressSlider->setMouseEnabled(stage() != nullptr);
}

void VideoPlayerView::hideControls()
{
    Tween::killTweensOf(_controls);
    Tween::killTweensOf(this);
    Tween::to(_controls, CONTROL_ANIMATION_DURATION, {{"autoAlpha", 0.0}}, eased(QStringLiteral("cubicOut")));
    Tween::to(this, CONTROL_ANIMATION_DURATION, {{"uiOffset", 0.0}}, eased(QStringLiteral("cubicOut")));
    if (stage())
        _progressSlider->setMouseEnabled(false);
}

void VideoPlayerView::setUiOffset(qreal offset)
{
    _uiOffset = offset;
    placeControls();
}

// The picture counts as the stage: a press there toggles the controls.
void VideoPlayerView::onPress(const Event& event)
{
    Clock::instance().cancel(std::exchange(_controlsHide, 0));
    if (event.target() != this && event.target() != _surface)
        return;
    if (controlsShown())
        hideControls();
    else
        showControls();
}

void VideoPlayerView::onRelease(const Event& event)
{
    Clock::instance().cancel(std::exchange(_controlsHide, 0));
    if (event.target() == this || event.target() == _surface)
        _controlsHide = Clock::instance().delayedCall(CONTROL_HIDE_DELAY, [this] { hideControls(); }, this);
}

void VideoPlayerView::onPlayPauseToggled()
{
    if (_playing)
        pause();
    else
        resume();
}

void VideoPlayerView::layout()
{
    if (!stage())
        return;
    const qreal w = stage()->stageWidth();
    const qreal h = stage()->stageHeight();
    const qreal dp = _playPause->scaleX();
    graphics().clear();
    graphics().beginFill(0x000000, 1);
    graphics().drawRect(0, 0, w, h);
    graphics().endFill();
    if (_surface)
        _surface->resize(int(w), int(h));
    _progressSlider->resize(w * VIDEO_SLIDER_WIDTH_PERCENTAGE / _progressSlider->scaleX());
    _subtitle->setWidth(_progressSlider->width() - 2 * 15 * dp - 32);
    _closeButton->setPos(std::floor(std::min(CLOSE_BUTTON_X * dp, CLOSE_BUTTON_X * w / BASE_WIDTH)),
                         std::floor(std::min(CLOSE_BUTTON_Y * dp, CLOSE_BUTTON_Y * h / BASE_HEIGHT)));
    _decisionView->layout(w, h);
    _overlayView->layout(w, h);
    placeControls();
}

// Everything that moves with the controls layer.
void VideoPlayerView::placeControls()
{
    if (!stage())
        return;
    const qreal w = stage()->stageWidth();
    const qreal h = stage()->stageHeight();
    const qreal dp = _playPause->scaleX();
    const qreal r = 15 * dp;
    const qreal sliderWidth = _progressSlider->width();
    const qreal gap = std::min(h * CONTROL_SPACER_H_PERCENTAGE, (w - sliderWidth) / 2 - _playPause->width());
    const qreal sliderX = std::floor(w / 2 - sliderWidth / 2);
    _progressSlider->setPos(sliderX, std::floor(_playPause->height() / 2 - _progressSlider->height() / 2));
    _playPause->setPos(std::floor(sliderX - gap - _playPause->width()), 0);
    _totalText->setPos(std::floor(sliderX + sliderWidth
                                  + std::min(h * CONTROL_SPACER_H_PERCENTAGE, (w - sliderWidth) / 2 - _totalText->width())),
                       std::floor(_playPause->height() / 2 - _totalText->height() / 2));
    const double v = _progressSlider->value();
    const double share = _duration > 0 ? v / _duration : 0;
    _timeText->setPos(std::floor(sliderX + (sliderWidth - 2 * r) * share + r - _timeText->width() / 2),
                      std::floor(_progressSlider->y() - CURRENT_TIME_SPACER * dp));
    const qreal controlsHeight = _playPause->height() + std::min(CONTROL_SPACER_HEIGHT * dp,
                                                                 CONTROL_SPACER_HEIGHT * h / BASE_HEIGHT);
    _controls->setPos(0, h - controlsHeight * _uiOffset);
    _subtitleBox->graphics().clear();
    _subtitleBox->graphics().beginFill(0x000000, 0.6);
    _subtitleBox->graphics().drawRoundRect(0, 0, _subtitle->width() + 32, _subtitle->height() + 20, 12);
    _subtitleBox->graphics().endFill();
    _subtitle->setPos(16, 10);
    const qreal timeY = _controls->y() + _timeText->y();
    _subtitleBox->setPos(sliderX + r, timeY - std::min(TEXT_OVERLAY_SPACER_HEIGHT * dp,
                                                       TEXT_OVERLAY_SPACER_HEIGHT * h / BASE_HEIGHT) - _subtitle->height());
}
