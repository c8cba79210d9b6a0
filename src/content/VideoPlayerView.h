#pragma once

#include "content/DecisionModel.h"
#include "content/OptionalModel.h"
#include "content/OverlayModel.h"
#include "content/SubTitleModel.h"
#include "content/TimeCodeContainerModel.h"
#include "platform/Clock.h"
#include "platform/ListenerScope.h"
#include "shell/components/ResourceSprite.h"

#include <QMap>
#include <QPointer>

#include <memory>
#include <variant>

class DecisionView;
class DpSprite;
class HSlider;
class OverlayView;
class MediaStream;
class PlayPauseButton;
class TextField;
class TextOverlay;
class ToolTipView;
class VSlider;
class VideoSurface;
class VolumeButton;

// The video player (target 0xFF0002): plays one local video file through a
// new stream and surface for every stay on the stage, shows its subtitles at
// their time codes, skips the disabled optional segments, stops at decisions
// and overlays, and lets the user move with the progress slider. Without an
// audio device the stream plays the picture alone and keeps its time (the
// volume is then kept for a device that may come with the next stay).
// Desktop mode adds a volume button with its slider beside play/pause.
class VideoPlayerView : public ResourceSprite
{
    Q_OBJECT
    Q_PROPERTY(qreal uiOffset READ uiOffset WRITE setUiOffset)

public:
    static inline const QString VIDEO_COMPLETE = QStringLiteral("VideoProgressEvent.complete");
    // The stream could not open or decode the file.
    static inline const QString PLAYBACK_FAILED = QStringLiteral("VideoProgressEvent.failed");
    // A subtitle shorter than a second still shows for one.
    static constexpr qint64 MIN_SUBTITLE_MS = 1000;
    // A file that has not opened by then counts as broken: a damaged file
    // can leave the pipeline loading for ever.
    static constexpr qint64 LOAD_TIMEOUT_MS = 10000;
    static constexpr qreal BASE_WIDTH = 2048;
    static constexpr qreal BASE_HEIGHT = 1536;
    static constexpr qreal VIDEO_SLIDER_WIDTH_PERCENTAGE = 0.548828125;
    static constexpr qreal TEXT_OVERLAY_SPACER_HEIGHT = 194;
    static constexpr qreal CONTROL_SPACER_HEIGHT = 101;
    static constexpr qreal CONTROL_SPACER_H_PERCENTAGE = 0.02294921875;
    static constexpr qreal CLOSE_BUTTON_X = 103;
    static constexpr qreal CLOSE_BUTTON_Y = 93;
    static constexpr qreal CURRENT_TIME_SPACER = 51;
    static constexpr qint64 CONTROL_ANIMATION_DURATION = 1000;
    static constexpr qint64 CONTROL_HIDE_DELAY = 3000;
    static constexpr qreal TEXT_OVERLAY_BASE_WIDTH = 1123;
    static constexpr qreal LOGO_SCALE = 0.7426470588235294;
    static constexpr qreal VOLUME_SLIDER_HEIGHT = 136;
    static constexpr qint64 VOLUME_SLIDER_TWEEN_DURATION = 200;
    static constexpr qint64 HIDE_TOOLTIP_DELAY = 1500;
    static constexpr qreal TOOLTIP_Y_OFFSET = 35;
    static constexpr qreal GRABBER_RADIUS = 15;
    static constexpr qint64 LOGO_FADE_DURATION = 1000;
    static constexpr qint64 LOGO_FADE_DELAY = 250;

    // "mm:ss" of whole minutes and seconds; not a number gives 00:00.
    static QString timeText(double seconds);

    using TimelineEntry = TimeCodeContainerModel<std::variant<SubTitleModel, OptionalModel>>;

    explicit VideoPlayerView(bool desktopMode);
    ~VideoPlayerView() override;

    bool desktopMode() const { return _desktopMode; }
    void play(const QString& path);
    void pause();
    void stop();
    void seek(double time);
    void resume(bool force = false);
    void clear();
    void addSubTitle(const SubTitleModel& subTitle);
    void addDecision(const DecisionModel& decision);
    void addOptional(const OptionalModel& optional);
    void addOverlay(const OverlayModel& overlay);

    // The timeline step, run every frame and for every move by the slider.
    void handleProgress(double progress, bool slided);

    const QString& requestedPath() const { return _requestedPath; }
    bool isPlaying() const { return _playing; }
    bool isStopShown() const { return _stopShown; }
    double position() const;
    double duration() const { return _duration; }
    QString subtitleText() const;
    MediaStream* stream() const { return _stream.get(); }
    VideoSurface* surface() const { return _surface; }
    HSlider& progressSlider() const { return *_progressSlider; }
    PlayPauseButton& playPauseButton() const { return *_playPause; }
    VolumeButton& volumeButton() const { return *_volumeButton; }
    VSlider& volumeSlider() const { return *_volumeSlider; }
    ToolTipView& toolTip() const { return *_toolTip; }
    DisplayObject& logo() const { return *_logoLayer; }
    DisplayObject& closeButton() const { return *_closeButton; }
    TextOverlay& subtitleBox() const { return *_subtitleBox; }
    DisplayObject& controls() const { return *_controls; }
    // The stream's volume 0..1, also while no audio device plays it.
    double volume() const { return _volume; }
    void setVolume(double volume);
    DecisionView& decisionView() const { return *_decisionView; }
    bool controlsShown() const;
    void showControls();
    void hideControls();
    // 0: the controls layer just below the bottom edge, 1: in place.
    qreal uiOffset() const { return _uiOffset; }
    void setUiOffset(qreal offset);
    OverlayView& overlayView() const { return *_overlayView; }

private:
    void onAddedToStage();
    void onRemovedFromStage();
    void forgetContent();
    void startStream();
    void onFrame();
    void onCuePointHit(double time);
    void onGrabStarted();
    void onSlided();
    void onGrabEnd();
    void skipOptionalsAfterDrag();
    void showSubTitle(const SubTitleModel& subTitle);
    void showStop(DisplayObject& view);
    void fadeOutStops();
    void onEndOfMedia();
    void onFailure();
    void layout();
    void placeControls();
    void onPress(const Event& event);
    void onRelease(const Event& event);
    void onPlayPauseToggled();
    void onVolumeToggled();
    void onVolumeSlided();
    void onCuePointClick(const Event& event);
    void placeToolTip();
    void placeLogo();
    void hideLogo();
    void scaleButtons(qreal factor);
    QString toolTipAt(double time) const;

    bool _desktopMode;
    std::unique_ptr<MediaStream> _stream;
    double _volume = 1;
    VideoSurface* _surface = nullptr;
    QString _requestedPath;
    bool _surfaceReady = false;
    bool _playing = false;
    bool _wasPlaying = false;
    bool _searching = false;
    bool _closePressed = false;
    bool _streamClosed = false;
    bool _stopShown = false;
    bool _failed = false;
    double _duration = 0;
    double _progress = 0;
    QList<TimelineEntry> _timeline;
    QList<OptionalModel> _skipped;
    QMap<double, std::variant<DecisionModel, OverlayModel>> _stops;
    int _pendingIndex = -1;
    bool _hasPending = false;
    TextOverlay* _subtitleBox;
    DisplayObject* _closeButton;
    DisplayObject* _logoLayer;
    DpSprite* _logoHolder;
    DisplayObject* _controls;
    HSlider* _progressSlider;
    PlayPauseButton* _playPause;
    VolumeButton* _volumeButton;
    VSlider* _volumeSlider;
    DpSprite* _timeHolder;
    TextField* _timeText;
    DpSprite* _totalHolder;
    TextField* _totalText;
    ToolTipView* _toolTip;
    QPointer<DisplayObject> _selectedDot;
    qreal _logoScale = 1.5;
    DecisionView* _decisionView;
    OverlayView* _overlayView;
    Clock::CallId _frameListener = 0;
    Clock::CallId _subtitleHide = 0;
    Clock::CallId _controlsHide = 0;
    Clock::CallId _loadTimeout = 0;
    Clock::CallId _toolTipHide = 0;
    qreal _uiOffset = 0;
    ListenerScope _listeners;
    ListenerScope _stayListeners;
};
