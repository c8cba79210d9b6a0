/*
 * Connects the player view to the video model and the navigation. A video id comes either from a
 * play event or, at registration, from the model's next id; both go through playId(), which stops
 * the view, refills its stops and starts the file. The id started last stays in _videoId, from
 * which the completion and failure handlers work out what to send.
 */
#include "content/VideoPlayerViewMediator.h"

#include "content/AssetSyncEvent.h"
#include "content/VideoModel.h"
#include "content/VideoPlayerView.h"
#include "content/VideoSkipEvent.h"
#include "content/VideosResourcesDataModel.h"
#include "shell/ApplicationMessageEvent.h"
#include "shell/Debug.h"
#include "shell/NavigationEvent.h"
#include "shell/VideoClipEvent.h"
#include "shell/ViewController.h"
#include "shell/whitelabel/WhiteLabelContext.h"

#include <QDir>

namespace {

// The file below the video folder, or nothing when the name would lead out of it.
QString videoPath(const QString& videoFolder, const QString& fileName)
{
    const QString folder = QDir::cleanPath(videoFolder);
    // Cleaning resolves ".." before the prefix test: below the folder /v, "../x.mp4" becomes
    // /x.mp4 and is refused, while "a/../b.mp4" becomes /v/b.mp4 and passes. filePath() returns an
    // absolute name as it is, so such a name passes just when it lies below the folder.
    const QString path = QDir::cleanPath(QDir(folder).filePath(fileName));
    // The added slash keeps a sibling such as /v2/x.mp4 from matching the folder /v.
    return !fileName.isEmpty() && path.startsWith(folder + QLatin1Char('/')) ? path : QString();
}

} // namespace

void VideoPlayerViewMediator::onRegister()
{
    auto& view = this->view<VideoPlayerView>();
    addContextListener(VideoClipEvent::PLAY, [this](const Event& e) {
        playId(e.as<VideoClipEvent>()->id());
        inject<VideoModel>().setNextId(VideoClipEvent::NO_VIDEO);
    });
    addViewListener(VideoPlayerView::VIDEO_COMPLETE, [this](const Event&) { onVideoComplete(); });
    addViewListener(VideoPlayerView::PLAYBACK_FAILED, [this](const Event&) { onPlaybackFailed(); });
    addViewListener(NavigationEvent::SWITCH_VIEW, [this](const Event& e) { dispatch(e); });
    addViewListener(VideoSkipEvent::SKIP, [&view](const Event& e) {
        const double value = e.as<VideoSkipEvent>()->value();
        if (value != -1)
            view.seek(value);
        else
            view.resume(true);
    });
    addViewListener(VideoSkipEvent::RESUME, [&view](const Event&) { view.resume(true); });
    auto& model = inject<VideoModel>();
    if (model.nextId() != VideoClipEvent::NO_VIDEO) {
        playId(model.nextId());
        // The pending id is used up here, even if it named no video; otherwise the next player to
        // register would start it again.
        model.setNextId(VideoClipEvent::NO_VIDEO);
    }
}

void VideoPlayerViewMediator::onRemove()
{
    view<VideoPlayerView>().stop();
}

void VideoPlayerViewMediator::playId(int id)
{
    const VideoDataModel* video = inject<VideoModel>().video(id);
    // An unknown id leaves the running video and _videoId as they are.
    if (!video)
        return;
    auto& view = this->view<VideoPlayerView>();
    // The running video is stopped before its stops are replaced, and the new ones are in place
    // when the file starts.
    view.stop();
    setupVideoView(*video);
    view.play(videoPath(inject<VideosResourcesDataModel>().folderPath(), video->fileName));
    _videoId = id;
}

void VideoPlayerViewMediator::setupVideoView(const VideoDataModel& video)
{
    auto& view = this->view<VideoPlayerView>();
    // The loops below only add, so the previous video's entries have to go first.
    view.clear();
    for (const auto& subTitle : video.subtitles)
        view.addSubTitle(subTitle);
    for (const auto& decision : video.decisions)
        view.addDecision(decision);
    for (const auto& optional : video.optionals)
        view.addOptional(optional);
    for (const auto& overlay : video.overlays)
        view.addOverlay(overlay);
}

// Switching away destroys this mediator, so the switch is the last thing done.
void VideoPlayerViewMediator::onVideoComplete()
{
    using N = NavigationEvent;
    const bool consultation = inject<ViewController>().referral() == N::REF_PERSONAL_CONSULTATION;
    if (consultation && _videoId == VideoModel::VIDEO_OLD_AGE_PENSION) {
        // Set before the switch, because the next player's mediator reads this id in onRegister().
        inject<VideoModel>().setNextId(VideoModel::VIDEO_PENSION_GAP);
        dispatch(N::switchTo(N::TARGET_PLAYER));
    } else if (consultation && _videoId == VideoModel::VIDEO_PENSION_GAP) {
        dispatch(N::switchTo(N::TARGET_WIZARD));
    } else if (consultation && _videoId == VideoModel::VIDEO_DEFERRED_COMPENSATION) {
        dispatch(N::switchTo(N::TARGET_VIDEO_OVERVIEW));
    } else {
        dispatch(N::switchTo(N::TARGET_DASHBOARD));
    }
}

// Instead of a black picture that never ends; the file counts as failed, so
// that the dashboard offers the videos' download again.
void VideoPlayerViewMediator::onPlaybackFailed()
{
    Debug::warning(this, QStringLiteral("The video cannot be played: ") + view<VideoPlayerView>().requestedPath());
    // If _videoId names no video there is no file to report, but the alert and the switch still
    // follow.
    if (const VideoDataModel* video = inject<VideoModel>().video(_videoId)) {
        AssetSyncEvent failed(AssetSyncEvent::VIDEO_PLAYBACK_FAILED);
        failed.setFileName(video->fileName);
        dispatch(failed);
    }
    dispatch(ApplicationMessageEvent(ApplicationMessageEvent::SHOW_ALERT,
                                     WhiteLabelContext::instance().getString(PLAYBACK_ERROR_ID)));
    dispatch(NavigationEvent::switchTo(NavigationEvent::TARGET_DASHBOARD));
}
