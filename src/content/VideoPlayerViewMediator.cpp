#include "content/VideoPlayerViewMediator.h"

#include "content/VideoModel.h"
#include "content/VideoPlayerView.h"
#include "shell/NavigationEvent.h"
#include "shell/VideoClipEvent.h"
#include "shell/ViewController.h"

void VideoPlayerViewMediator::onRegister()
{
    auto& model = inject<VideoModel>();
    _videoId = model.nextId();
    addViewListener(VideoPlayerView::VIDEO_COMPLETE, [this](const Event&) { onVideoComplete(); });
    if (_videoId == VideoClipEvent::NO_VIDEO)
        return;
    view<VideoPlayerView>().play(_videoId);
    model.setNextId(VideoClipEvent::NO_VIDEO);
}

void VideoPlayerViewMediator::onRemove()
{
    view<VideoPlayerView>().stop();
}

// Switching away destroys this mediator, so the switch is the last thing done.
void VideoPlayerViewMediator::onVideoComplete()
{
    using N = NavigationEvent;
    const bool consultation = inject<ViewController>().referral() == N::REF_PERSONAL_CONSULTATION;
    if (consultation && _videoId == VideoModel::VIDEO_OLD_AGE_PENSION) {
        dispatch(VideoClipEvent(VideoClipEvent::PLAY, VideoModel::VIDEO_PENSION_GAP));
        dispatch(N::switchTo(N::TARGET_PLAYER));
    } else if (consultation && _videoId == VideoModel::VIDEO_PENSION_GAP) {
        dispatch(N::switchTo(N::TARGET_WIZARD));
    } else if (consultation && _videoId == VideoModel::VIDEO_DEFERRED_COMPENSATION) {
        dispatch(N::switchTo(N::TARGET_VIDEO_OVERVIEW));
    } else {
        dispatch(N::switchTo(N::TARGET_DASHBOARD));
    }
}
