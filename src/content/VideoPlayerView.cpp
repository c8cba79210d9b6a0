#include "content/VideoPlayerView.h"

#include "platform/PointerEvent.h"
#include "shell/NavigationEvent.h"

VideoPlayerView::VideoPlayerView(bool desktopMode)
    : PlaceholderView(QStringLiteral("VideoPlayerView"), NavigationEvent::TARGET_PLAYER), _desktopMode(desktopMode)
{
    addEventListener(PointerEvent::CLICK, [this](const Event&) { onClick(); });
}

void VideoPlayerView::play(int videoId)
{
    _playing = videoId;
    setDetail(QStringLiteral("video %1").arg(videoId));
}

void VideoPlayerView::stop()
{
    _playing = NO_VIDEO;
    setDetail(QString());
}

void VideoPlayerView::onClick()
{
    if (_playing == NO_VIDEO)
        return;
    dispatchEvent(Event(VIDEO_COMPLETE));
}
