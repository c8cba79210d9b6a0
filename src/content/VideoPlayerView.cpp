/*
 * Plays one video file at a time and runs its subtitles, skipped segments and stops against the
 * playing position. Each stay on the stage gets a new stream and surface; play() stores the path,
 * and startStream() runs once the surface is ready. A frame listener then passes the position to
 * the progress slider, whose cue points lead to decisions and overlays, and to handleProgress(),
 * which works through the sorted timeline. pause() ends those frame updates and resume() starts
 * them again, while _searching holds them off during a drag.
 */
#include "content/VideoPlayerView.h"

#include "content/DecisionView.h"
#include "content/HSlider.h"
#include "content/OverlayView.h"
#include "content/PlayPauseButton.h"
#include "content/ToolTipView.h"
#include "content/VSlider.h"
#include "content/VideoSkipEvent.h"
#include "content/VideoSurface.h"
#include "content/VolumeButton.h"
#include "platform/MediaModule.h"
#include "platform/PointerEvent.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "platform/Tween.h"
#include "shell/DimensionsUtil.h"
#include "shell/NavigationEvent.h"
#include "shell/TextFieldUtil.h"
#include "shell/components/CloseButton.h"
#include "shell/components/DpSprite.h"
#include "shell/components/SliderEvent.h"
#include "shell/components/TextOverlay.h"
#include "shell/components/TextStyleFormat.h"
#include "shell/components/ToggleEvent.h"


#include <algorithm>
#include <cmath>

namespace {

constexpr qint64 STOP_FADE_MS = 200;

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

double dpToPx(double dp)
{
    return DimensionsUtil::instance().dpToPx(dp);
}

// A single-line, auto-sized text in the style, held by a density-scaled holder.
TextField* addTimeText(DpSprite& holder, const TextStyle& style)
{
    auto field = TextFieldUtil::getSingleLineTextField();
    TextStyleFormat::apply(*field, style);
    field->setMouseEnabled(false);
    return holder.addChild(std::move(field));
}

} // namespace

QString VideoPlayerView::timeText(double seconds)
{
    const qint64 whole = std::isfinite(seconds) ? std::max<qint64>(0, qint64(seconds)) : 0;
    return QStringLiteral("%1:%2").arg(whole / 60, 2, 10, QLatin1Char('0')).arg(whole % 60, 2, 10, QLatin1Char('0'));
}

// Members are initialised in the order the header declares them, and several initialisers use an
// earlier one: _logoLayer must come before _logoHolder, _controls before the sliders and buttons,
// _timeHolder before _timeText and _totalHolder before _totalText.
VideoPlayerView::VideoPlayerView(bool desktopMode)
    : _desktopMode(desktopMode), _subtitleBox(addChild(std::make_unique<TextOverlay>(TEXT_OVERLAY_BASE_WIDTH))),
      _closeButton(addChild(std::make_unique<CloseButton>())), _logoLayer(addChild(std::make_unique<DisplayObject>())),
      _logoHolder(_logoLayer->addChild(std::make_unique<DpSprite>())),
      _controls(addChild(std::make_unique<DisplayObject>())),
      _progressSlider(_controls->addChild(GenericSlider::create<HSlider>(100.0))),
      _playPause(_controls->addChild(std::make_unique<PlayPauseButton>())),
      _volumeButton(_controls->addChild(std::make_unique<VolumeButton>(
          getColor(QStringLiteral("@colors/volumeNormalColor")), getColor(QStringLiteral("@colors/volumeHighliteColor"))))),
      _volumeSlider(_controls->addChild(GenericSlider::create<VSlider>(VOLUME_SLIDER_HEIGHT, 0.0, 1.0))),
      _timeHolder(_controls->addChild(std::make_unique<DpSprite>())),
      _timeText(addTimeText(*_timeHolder, getStyle(QStringLiteral("@styles/videoPlayerCurrentTimeStyle")))),
      _totalHolder(_controls->addChild(std::make_unique<DpSprite>())),
      _totalText(addTimeText(*_totalHolder, getStyle(QStringLiteral("@styles/videoPlayerTotalTimeStyle")))),
      _toolTip(_controls->addChild(std::make_unique<ToolTipView>())),
      _decisionView(addChild(std::make_unique<DecisionView>())), _overlayView(addChild(std::make_unique<OverlayView>(TEXT_OVERLAY_BASE_WIDTH)))
{
    _subtitleBox->setVisible(false);
    // Subtitle and logo take no mouse input, so a press on them can reach the picture and toggle
    // the controls.
    _subtitleBox->setMouseEnabled(false);
    auto logo = getDrawable(QStringLiteral("@drawables/logoRGBVideo"));
    logo->setUniformScale(LOGO_SCALE);
    logo->setMouseEnabled(false);
    _logoHolder->addChild(std::move(logo));
    _logoLayer->setMouseEnabled(false);
    _logoLayer->setAutoAlpha(0);
    _controls->setVisible(false);
    _controls->setAlpha(0);
    _volumeButton->setVisible(_desktopMode);
    _volumeSlider->setAutoAlpha(0);
    _volumeSlider->setValue(_volume);
    _volumeButton->setVolume(_volume);
    _toolTip->setVisible(false);
    // These listeners last as long as the view; those tied to one stay's surface or stage go into
    // _stayListeners.
    _listeners.listen(*_playPause, ToggleEvent::TOGGLED, [this](const Event&) { onPlayPauseToggled(); });
    _listeners.listen(*_volumeButton, ToggleEvent::TOGGLED, [this](const Event&) { onVolumeToggled(); });
    _listeners.listen(*_volumeSlider, SliderEvent::SLIDED, [this](const Event&) { onVolumeSlided(); });
    _listeners.listen(*this, PointerEvent::MOUSE_DOWN, [this](const Event& e) { onPress(e); });
    _listeners.listen(*this, PointerEvent::MOUSE_UP, [this](const Event& e) { onRelease(e); });
    _listeners.listen(*this, ADDED_TO_STAGE, [this](const Event&) { onAddedToStage(); });
    _listeners.listen(*this, REMOVED_FROM_STAGE, [this](const Event&) { onRemovedFromStage(); });
    _listeners.listen(*_progressSlider, SliderEvent::CUE_POINT_HIT,
                      [this](const Event& e) { onCuePointHit(e.as<SliderEvent>()->cuePoint()); });
    _listeners.listen(*_progressSlider, SliderEvent::CUE_POINT_CLICK, [this](const Event& e) { onCuePointClick(e); });
    _listeners.listen(*_progressSlider, SliderEvent::GRAB_START, [this](const Event&) { onGrabStarted(); });
    _listeners.listen(*_progressSlider, SliderEvent::SLIDED, [this](const Event&) { onSlided(); });
    _listeners.listen(*_progressSlider, SliderEvent::GRAB_END, [this](const Event&) { onGrabEnd(); });
    _listeners.listen(*_closeButton, PointerEvent::CLICK, [this](const Event&) {
        // Set before the dispatch, so that a video ending while the view is being left sends no
        // VIDEO_COMPLETE.
        _closePressed = true;
        hideLogo();
        dispatchEvent(NavigationEvent::switchTo(NavigationEvent::TARGET_DASHBOARD));
    });
}

// Defined here because deleting the MediaStream needs its full type, and the header only declares
// the class.
VideoPlayerView::~VideoPlayerView() = default;

void VideoPlayerView::onAddedToStage()
{
    _closePressed = false;
    _streamClosed = false;
    _failed = false;
    // Without a device the stream plays the picture alone.
    _stream = MediaModule::instance().createStream(true);
    _stream->setVolume(_volume);
    // Status and failures come on a later turn: a notice may end this stay,
    // which must not delete the stream while it is still sending.
    MediaStream::Listeners listeners;
    listeners.playingChanged = [this](bool playing) {
        // Compared before _playing is overwritten, so only a change from paused to playing counts
        // as a start.
        const bool started = playing && !_playing;
        _playing = playing;
        _playPause->setToggled(_playing);
        if (started)
            _volumeSlider->setValue(_volume);
    };
    listeners.durationChanged = [this](qint64 ms) {
        // A zero duration is ignored, which keeps the slider's maximum at the last known length.
        if (ms == 0)
            return;
        _duration = ms / 1000.0;
        _progressSlider->setMax(_duration);
        _totalText->setText(timeText(_duration));
        placeControls();
    };
    listeners.statusChanged = [this](MediaStream::Status status) {
        using S = MediaStream::Status;
        // Any status but these two ends the wait for the file, so the load timeout no longer
        // applies.
        if (status != S::Loading && status != S::Invalid)
            Clock::instance().cancel(std::exchange(_loadTimeout, 0));
        if (status == S::EndOfMedia)
            onEndOfMedia();
        else if (status == S::Invalid)
            onFailure();
    };
    listeners.failed = [this](const QString&) { onFailure(); };
    _stream->setListeners(std::move(listeners));
    auto surface = std::make_unique<VideoSurface>(100, 100);
    surface->attachStream(_stream.get());
    _surfaceReady = false;
    _stayListeners.listen(*surface, VideoSurface::INIT, [this](const Event&) {
        _surfaceReady = true;
        startStream();
    });
    _stayListeners.listen(*surface, VideoSurface::CHANGE, [this](const Event&) { placeLogo(); });
    // Index 0 places the picture below the children made in the constructor.
    _surface = static_cast<VideoSurface*>(addChildAt(surface.release(), 0));
    _stayListeners.listen(*stage(), Stage::RESIZE, [this](const Event&) { layout(); });
    layout();
}

// Ends what could call back into the view after the stay. Each id is set to 0 as its call is
// cancelled, so the next stay can add a fresh frame listener.
void VideoPlayerView::onRemovedFromStage()
{
    _stayListeners.clear();
    Clock::instance().removeFrameListener(std::exchange(_frameListener, 0));
    Clock::instance().cancel(std::exchange(_subtitleHide, 0));
    Clock::instance().cancel(std::exchange(_controlsHide, 0));
    Clock::instance().cancel(std::exchange(_loadTimeout, 0));
    Clock::instance().cancel(std::exchange(_toolTipHide, 0));
    Tween::killTweensOf(_controls);
    Tween::killTweensOf(this);
    // The surface goes before the stream because it was given a raw pointer to it.
    if (_surface)
        takeChild(std::exchange(_surface, nullptr));
    if (_stream) {
        // Raised before the reset, so that a notice sent while the stream closes is ignored by
        // onFailure() and onEndOfMedia().
        _streamClosed = true;
        _stream.reset();
    }
    _playing = false;
    forgetContent();
}

// Every stay starts a video afresh, so nothing of this one (the texts are
// personalised, the position is the user's) waits for the next user.
void VideoPlayerView::forgetContent()
{
    clear();
    _stopShown = false;
    _decisionView->setDecision(DecisionModel());
    _overlayView->clear();
    for (DisplayObject* view : {static_cast<DisplayObject*>(_decisionView), static_cast<DisplayObject*>(_overlayView)}) {
        // A fade still under way would change the alpha again after it is set to 0.
        Tween::killTweensOf(view);
        view->setAutoAlpha(0);
    }
    _subtitleBox->setText(QString());
    _subtitleBox->setVisible(false);
    _toolTip->setVisible(false);
    _selectedDot = nullptr;
    _timeText->setText(QString());
    _totalText->setText(QString());
}

// Before the surface is ready only the path is kept, and the INIT listener starts it; a later call
// replaces a path still waiting.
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
    // A second play() restarts the wait, so the first file's timeout cannot fail the new one.
    Clock::instance().cancel(_loadTimeout);
    _loadTimeout = Clock::instance().delayedCall(LOAD_TIMEOUT_MS, [this] { onFailure(); }, this);
    _stream->setSource(_requestedPath);
    _stream->setPosition(0);
    _stream->play();
    // The id doubles as a running flag: 0 means no listener, so repeated starts do not run
    // onFrame() twice a frame.
    if (!_frameListener)
        _frameListener = Clock::instance().addFrameListener([this] { onFrame(); }, this);
}

// Also ends the frame updates, so until playback resumes only slider moves advance the timeline.
void VideoPlayerView::pause()
{
    if (_stream)
        _stream->pause();
    Clock::instance().removeFrameListener(std::exchange(_frameListener, 0));
}

// Rewinds but leaves the frame listener in place; if that is running, its next step sees the
// position fall back and resets the pending entry.
void VideoPlayerView::stop()
{
    if (_stream) {
        _stream->pause();
        _stream->setPosition(0);
    }
}

// Jumps to a time in seconds and plays on. The slider is unlocked when the jump passes a stop: at
// 10 with a stop at 20, seek(30) unlocks it, while seek(20) does not, since only a key below the
// target counts. With a stop on show, resume(true) does the unlocking instead.
void VideoPlayerView::seek(double time)
{
    if (!_stopShown) {
        const auto next = _stops.lowerBound(_progress);
        if (next != _stops.end() && next.key() < time)
            _progressSlider->unlock();
    }
    // The stream counts in milliseconds: 12.3456 seconds become 12346.
    if (_stream)
        _stream->setPosition(qint64(std::llround(time * 1000)));
    resume(true);
}

void VideoPlayerView::resume(bool force)
{
    // Must be read before _stopShown is cleared below. Without force, as from the play button, the
    // slider is not unlocked.
    if (force && _stopShown)
        _progressSlider->unlock();
    if (_stream)
        _stream->play();
    fadeOutStops();
    _stopShown = false;
    if (!_frameListener && _stream)
        _frameListener = Clock::instance().addFrameListener([this] { onFrame(); }, this);
}

// The pending index points into _timeline, so it must be reset together with the list;
// handleProgress() would otherwise read past the end.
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

// Entries belong in the list before playback picks a pending one: sorting in an earlier time moves
// those behind it, and _pendingIndex is a plain position.
void VideoPlayerView::addSubTitle(const SubTitleModel& subTitle)
{
    if (!subTitle.enabled)
        return;
    _timeline.append({subTitle.timecode, subTitle});
    sortByTime(_timeline);
}

// Takes the disabled segments only, as enabled ones simply play. _timeline makes playback jump
// over a segment when its start is reached, while _skipped serves positions that land inside one
// by dragging.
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

// The cue point and the map key are the same double because onCuePointHit() looks the stop up by
// exact value. A later stop at the same time replaces the earlier one.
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
    return _subtitleBox->isVisible() ? _subtitleBox->textField()->text() : QString();
}

// The value is clamped and kept even without a stream; onAddedToStage() passes it to the next one.
// The volume slider and button are not moved from here.
void VideoPlayerView::setVolume(double volume)
{
    _volume = std::clamp(volume, 0.0, 1.0);
    if (_stream)
        _stream->setVolume(_volume);
}

void VideoPlayerView::onFrame()
{
    // During a drag the slider leads and the stream follows, so a frame must not write the
    // stream's position back to the slider.
    if (_searching)
        return;
    _progressSlider->setValue(position());
    // A cue point may have paused the stream and ended the frame updates.
    handleProgress(position(), false);
}

// Keeps one timeline entry pending at a time. With subtitles at 5 and 12, a step at 0.02 makes
// entry 0 pending, the step at 5.01 shows it, and the next one at 5.03 scans again and finds entry
// 1.
void VideoPlayerView::handleProgress(double p, bool slided)
{
    const double previous = _progress;
    _timeText->setText(timeText(p));
    placeControls();
    if (_hasPending && p >= _timeline[_pendingIndex].time()) {
        const auto entry = _timeline[_pendingIndex];
        _hasPending = false;
        // A slider move uses the entry up without acting on it: dragging from 3 to 15 past the
        // subtitle at 5 shows nothing.
        if (!slided) {
            if (const auto* subTitle = std::get_if<SubTitleModel>(&entry.data()))
                showSubTitle(*subTitle);
            else if (const auto* segment = std::get_if<OptionalModel>(&entry.data()))
                dispatchEvent(VideoSkipEvent(VideoSkipEvent::SKIP, segment->timecode + segment->duration));
        }
    } else if (!_hasPending && _pendingIndex < int(_timeline.size()) - 1) {
        // Finds the first entry at or after p, so those left behind by a forward jump are passed
        // over. Once the last entry has been pending, the condition above stops the scan until the
        // index is reset.
        for (int i = 0; i < _timeline.size(); ++i) {
            if (_timeline[i].time() >= p) {
                _pendingIndex = i;
                _hasPending = true;
                break;
            }
        }
    }
    _progress = p;
    // Going back makes passed entries due again: from 20 to 3 the index returns to -1, and the
    // next step finds the subtitle at 5.
    if (_progress < previous) {
        _hasPending = false;
        _pendingIndex = -1;
    }
}

void VideoPlayerView::showSubTitle(const SubTitleModel& subTitle)
{
    _subtitleBox->setText(subTitle.text);
    _subtitleBox->setVisible(true);
    placeControls();
    // Only whole seconds count, with a minimum of one: 2.9 shows for 2000 ms, and 0.5, which
    // floors to 0, for 1000 ms.
    const qint64 shownMs = std::max(qint64(std::floor(subTitle.duration)) * 1000, MIN_SUBTITLE_MS);
    // The previous subtitle's timer would otherwise hide this one early.
    Clock::instance().cancel(_subtitleHide);
    _subtitleHide = Clock::instance().delayedCall(shownMs, [this] { _subtitleBox->setVisible(false); }, this);
}

void VideoPlayerView::onCuePointHit(double time)
{
    // A drag passes stops without showing them, so the slider is unlocked and nothing is paused.
    if (_searching) {
        _progressSlider->unlock();
        return;
    }
    // Pausing also ends the frame updates, so the timeline stands still while the decision or
    // overlay is on show.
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
    // Saved before pause(), since the stream's notice of pausing clears _playing.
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
    // From here frames, stops and the end of the video count again. The call below then moves a
    // release inside a disabled segment to that segment's end.
    _searching = false;
    skipOptionalsAfterDrag();
}

// A segment counts from its start up to but not including its end. With segments 10 to 15 and 15
// to 20 in that order, a drop at 12 moves to 15, and the next turn of the loop takes it on to 20,
// as handleProgress() updates _progress in between.
void VideoPlayerView::skipOptionalsAfterDrag()
{
    for (const OptionalModel& segment : std::as_const(_skipped)) {
        const double end = segment.timecode + segment.duration;
        if (_progress >= segment.timecode && _progress < end) {
            if (_stream)
                _stream->setPosition(qint64(std::llround(end * 1000)));
            // Passing true keeps SKIP events from going out, so no listener can change _skipped
            // during the loop.
            handleProgress(end, true);
        }
    }
}

// Reported once per stay, however many notices the stream sends about it.
void VideoPlayerView::onFailure()
{
    // Three sources lead here: the failed notice, the Invalid status and the load timeout, which
    // Invalid does not cancel.
    if (_failed || _streamClosed)
        return;
    _failed = true;
    pause();
    dispatchEvent(Event(PLAYBACK_FAILED, true));
}

void VideoPlayerView::onEndOfMedia()
{
    // Dragging to the slider's end can end the media too; that must not complete the video while
    // the user still holds the grabber.
    if (_closePressed || _streamClosed || _searching)
        return;
    _closePressed = false;
    hideLogo();
    dispatchEvent(Event(VIDEO_COMPLETE, true));
}

bool VideoPlayerView::controlsShown() const
{
    return _controls->isVisible();
}

void VideoPlayerView::showControls()
{
    // Showing and hiding animate the same two targets, so the opposite animation must end before a
    // new one starts.
    Tween::killTweensOf(_controls);
    Tween::killTweensOf(this);
    _controls->setVisible(true);
    Tween::to(_controls, CONTROL_ANIMATION_DURATION, {{"alpha", 1.0}}, eased(QStringLiteral("elasticInOut")));
    // Tweening this property calls setUiOffset(), which places the controls, time text and
    // subtitle anew on each step. At the end y is cut to a whole pixel.
    Tween::to(this, CONTROL_ANIMATION_DURATION, {{"uiOffset", 1.0}},
              Tween::Options::eased(QStringLiteral("cubicOut"), [this] { _controls->setY(std::floor(_controls->y())); }));
    _progressSlider->setMouseEnabled(stage() != nullptr);
}

void VideoPlayerView::hideControls()
{
    Tween::killTweensOf(_controls);
    Tween::killTweensOf(this);
    // Unlike the fade-in this uses autoAlpha, as the layer must end up invisible for
    // controlsShown() to answer false.
    Tween::to(_controls, CONTROL_ANIMATION_DURATION, {{"autoAlpha", 0.0}}, eased(QStringLiteral("cubicOut")));
    Tween::to(this, CONTROL_ANIMATION_DURATION, {{"uiOffset", 0.0}},
              Tween::Options::eased(QStringLiteral("cubicOut"), [this] { _toolTip->setVisible(false); }));
    Clock::instance().cancel(std::exchange(_toolTipHide, 0));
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
    // A press on a button or slider also holds off the automatic hiding, though it does not toggle
    // the controls.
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
    // The controls hide three seconds after the picture is let go; a release on a control starts
    // no such wait.
    if (event.target() == this || event.target() == _surface)
        _controlsHide = Clock::instance().delayedCall(CONTROL_HIDE_DELAY, [this] { hideControls(); }, this);
}

void VideoPlayerView::onPlayPauseToggled()
{
    // Goes by the stream's state and not the button's; the playingChanged notice then sets the
    // button to match.
    if (_playing)
        pause();
    else
        resume();
}

void VideoPlayerView::onVolumeToggled()
{
    Tween::killTweensOf(_volumeSlider);
    Tween::to(_volumeSlider, VOLUME_SLIDER_TWEEN_DURATION, {{"autoAlpha", _volumeButton->toggled() ? 1.0 : 0.0}});
}

void VideoPlayerView::onVolumeSlided()
{
    setVolume(_volumeSlider->value());
    _volumeButton->setVolume(_volumeSlider->value());
}

// Only stops with a tooltip answer a tap on their dot.
void VideoPlayerView::onCuePointClick(const Event& event)
{
    // The string is null when no stop has this time or its tooltip is null; an empty but non-null
    // one would still open the bubble.
    const QString text = toolTipAt(event.as<SliderEvent>()->cuePoint());
    if (text.isNull())
        return;
    // Held by a QPointer, so it turns null if the dot is deleted, and placeToolTip() then does
    // nothing.
    _selectedDot = dynamic_cast<DisplayObject*>(event.target());
    _toolTip->setVisible(true);
    _toolTip->setText(text);
    _toolTip->setAlign(ToolTipView::ALIGN_CENTER);
    Clock::instance().cancel(_toolTipHide);
    _toolTipHide = Clock::instance().delayedCall(HIDE_TOOLTIP_DELAY, [this] { _toolTip->setVisible(false); }, this);
    // Comes last because it returns at once for a hidden bubble and needs the width with the new
    // text.
    placeToolTip();
}

QString VideoPlayerView::toolTipAt(double time) const
{
    const auto stop = _stops.constFind(time);
    if (stop == _stops.constEnd())
        return QString();
    // This compiles only while both kinds of stop have a tooltip member.
    return std::visit([](const auto& record) { return record.tooltip; }, stop.value());
}

void VideoPlayerView::hideLogo()
{
    // Also drops a fade-in still waiting for its delay, which would bring the logo back.
    Tween::killTweensOf(_logoLayer);
    _logoLayer->setAutoAlpha(0);
}

// Beside the picture's rectangle, as the brand aligns it; not before the
// picture has a size.
void VideoPlayerView::placeLogo()
{
    if (!_surface)
        return;
    const QString align = getResource(QStringLiteral("@options/logoAlignVideo")).toString();
    const QRect& rect = _surface->viewPort();
    if (align == QLatin1String("hidden") || rect.width() <= 0)
        return;
    const qreal offsetX = getDimension(QStringLiteral("@dimens/videoLogoOffsetX")) * _logoScale - 30;
    const qreal offsetY = getDimension(QStringLiteral("@dimens/videoLogoOffsetY")) * _logoScale + 30;
    const qreal baseX = rect.x() < 0 ? 2 * rect.x() : rect.x();
    const qreal logoWidth = _logoLayer->width();
    // Centre is the default for other values. With a picture at x 100 and 1000 wide, a logo 200
    // wide and an offsetX of 30, centre gives 500, left 130 and right 870.
    qreal x = std::floor(baseX + rect.width() / 2.0 - logoWidth / 2);
    if (align == QLatin1String("left"))
        x = std::floor(baseX + offsetX);
    else if (align == QLatin1String("right"))
        x = std::floor(baseX + rect.width() - offsetX - logoWidth);
    _logoLayer->setPos(x, std::floor(rect.y() + offsetY));
    Tween::killTweensOf(_logoLayer);
    Tween::Options fade = sineIn();
    fade.delay = LOGO_FADE_DELAY;
    Tween::to(_logoLayer, LOGO_FADE_DURATION, {{"autoAlpha", 1.0}}, fade);
}

// Starts from the reset scale each time, so factors do not build up over resizes: layout() passes
// 1 to measure and then, if needed, the shrinking factor.
void VideoPlayerView::scaleButtons(qreal factor)
{
    for (DpSprite* button : {static_cast<DpSprite*>(_playPause), static_cast<DpSprite*>(_volumeButton),
                             static_cast<DpSprite*>(_volumeSlider)}) {
        button->resetDimensions();
        button->setUniformScale(button->scaleX() * factor);
    }
}

// The order matters: the surface is sized before its viewPort is read, the progress slider before
// the subtitle box takes its width, and placeControls() and placeLogo() come last because they use
// the final sizes.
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
    // The slider is sized in dp but measured in pixels, hence the conversion. A stage 2048 pixels
    // wide gives it 1124 and leaves 462 on each side.
    _progressSlider->resize(DimensionsUtil::instance().pxToDp(w * VIDEO_SLIDER_WIDTH_PERCENTAGE));
    scaleButtons(1);
    _toolTip->setUniformScale(w / BASE_WIDTH);
    const qreal r = dpToPx(GRABBER_RADIUS);
    _subtitleBox->setUniformScale((_progressSlider->width() - 2 * r) / TEXT_OVERLAY_BASE_WIDTH);
    const qreal side = (w - w * VIDEO_SLIDER_WIDTH_PERCENTAGE) / 2;
    // The logo shrinks with the picture but its scale set here stays at 1 or below. Until the
    // picture has a width the old scale is kept.
    if (_surface && _surface->viewPort().width() > 0) {
        _logoScale = std::min(1.0, _surface->viewPort().width() / dpToPx(BASE_WIDTH));
        _logoLayer->setUniformScale(_logoScale);
    }
    const qreal buttonsWidth = _playPause->width() + (_desktopMode ? _volumeButton->width() : 0);
    // With 225 pixels at the side and buttons 300 wide, play/pause alone is scaled by 0.75; in
    // desktop mode each of the two gets half the space, so 0.375.
    if (side < buttonsWidth)
        scaleButtons(_desktopMode ? side / 2 / _playPause->width() : side / _playPause->width());
    _closeButton->setPos(std::floor(std::min(dpToPx(CLOSE_BUTTON_X), CLOSE_BUTTON_X * w / BASE_WIDTH)),
                         std::floor(std::min(dpToPx(CLOSE_BUTTON_Y), CLOSE_BUTTON_Y * h / BASE_HEIGHT)));
    _decisionView->layout(w, h);
    _overlayView->layout(w, h);
    placeControls();
    placeLogo();
}

// Everything that moves with the controls layer.
void VideoPlayerView::placeControls()
{
    if (!stage())
        return;
    const qreal w = stage()->stageWidth();
    const qreal h = stage()->stageHeight();
    const qreal r = dpToPx(GRABBER_RADIUS);
    const qreal spacer = h * CONTROL_SPACER_H_PERCENTAGE;
    const qreal sliderWidth = _progressSlider->width();
    const qreal sideSpace = (w - sliderWidth) / 2;
    // Outside desktop mode the hidden volume button still serves as a placeholder, and play/pause
    // takes its x. In desktop mode two gaps and both buttons share the side: 462 pixels and
    // buttons 100 wide give 131, which a stage 1536 high then caps at a spacer of 35.25.
    const qreal g = _desktopMode ? (sideSpace - _playPause->width() - _volumeButton->width()) / 2
                                 : sideSpace - _volumeButton->width();
    const qreal gap = std::min(spacer, g);
    // The button's y and height place the slider, whose x in turn places the button, so the button
    // is set in two steps.
    _volumeButton->setPos(0, 0);
    const qreal sliderX = std::floor(w / 2 - sliderWidth / 2);
    _progressSlider->setPos(
        sliderX, std::floor(_volumeButton->y() + _volumeButton->height() / 2 - _progressSlider->height() / 2));
    _volumeButton->setX(std::floor(sliderX - gap - _volumeButton->width()));
    _volumeSlider->setPos(std::floor(_volumeButton->x() + _volumeButton->width() / 2),
                          std::floor(_volumeButton->y() - _volumeSlider->height()));
    _playPause->setPos(_desktopMode ? std::floor(_volumeButton->x() - gap - _playPause->width()) : _volumeButton->x(),
                       0);
    _totalHolder->setPos(std::floor(sliderX + sliderWidth + std::min(spacer, sideSpace - _totalHolder->width())),
                         std::floor(_playPause->y() + _playPause->height() / 2 - _totalHolder->height() / 2));
    const qreal controlsHeight = _playPause->height() + std::min(dpToPx(CONTROL_SPACER_HEIGHT),
                                                                 CONTROL_SPACER_HEIGHT * h / BASE_HEIGHT);
    // Half way through the animation, a controlsHeight of 201 on a stage 1536 high gives a y of
    // 1435.5.
    _controls->setPos(0, h - controlsHeight * _uiOffset);
    // Until a duration is known the share is 0, which avoids dividing by zero and puts the time at
    // the slider's start.
    const double share = _duration > 0 ? _progressSlider->value() / _duration : 0;
    // The grabber's centre travels from r to sliderWidth - r, and the time is centred on it. With
    // sliderX 462, a width of 1124 and r 15, half way gives 1024 before half the text's width is
    // taken off.
    _timeHolder->setPos(std::floor(sliderX + (sliderWidth - 2 * r) * share + r - _timeHolder->width() / 2),
                        std::floor(_progressSlider->y() - dpToPx(CURRENT_TIME_SPACER)));
    const qreal timeY = _controls->y() + _timeHolder->y();
    // A subtitle of more lines than the spacer takes grows upwards instead,
    // clear of the time text and the window's bottom edge.
    const qreal subtitleY =
        timeY - std::min(dpToPx(TEXT_OVERLAY_SPACER_HEIGHT), TEXT_OVERLAY_SPACER_HEIGHT * h / BASE_HEIGHT);
    const qreal subtitleBottom = std::min(timeY, h) - spacer;
    // With timeY 1300, 194 taken off and a spacer of 35.25, a box 100 high starts at 1106, while
    // one 200 high must end at 1264.75 and so starts at 1064.75. The top is held at 0 for a box
    // too tall to fit.
    _subtitleBox->setPos(sliderX + r, std::max(0.0, std::min(subtitleY, subtitleBottom - _subtitleBox->height())));
    placeToolTip();
}

// Above the selected dot, its arrow moved to an end where the bubble would
// leave the stage.
void VideoPlayerView::placeToolTip()
{
    if (!_toolTip->isVisible() || !_selectedDot || !stage())
        return;
    // The bubble is placed in the coordinates of _controls, whose x stays 0, so dot.x() can be
    // compared with the stage's width below.
    const QPointF dot = _selectedDot->mapToItem(_controls, QPointF());
    _toolTip->setPos(dot.x(), dot.y() - TOOLTIP_Y_OFFSET * _toolTip->scaleX());
    const qreal half = _toolTip->width() / 2;
    int align = ToolTipView::ALIGN_CENTER;
    // On a stage 1000 wide with a bubble of 300, a dot at 100 would put the left edge at -50 and
    // gets ALIGN_LEFT; one at 900 would reach 1050 and gets ALIGN_RIGHT.
    if (dot.x() - half < 0)
        align = ToolTipView::ALIGN_LEFT;
    else if (dot.x() + half > stage()->stageWidth())
        align = ToolTipView::ALIGN_RIGHT;
    if (align != _toolTip->align())
        _toolTip->setAlign(align);
}
