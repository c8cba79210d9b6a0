#pragma once

#include "platform/Mediator.h"

struct VideoDataModel;

// Starts the video the video model names when the player is shown and on
// every "VideoClipEvent.play" while it is, answers the stops' skips, and
// leads on when a video has ended: within the personal consultation video 0
// to video 1, video 1 to the wizard, video 5 to the video overview; every
// other case to the dashboard. A file that cannot be played is marked failed
// in the video package and ends with an alert on the dashboard.
class VideoPlayerViewMediator : public Mediator
{
public:
    static inline const QString PLAYBACK_ERROR_ID = QStringLiteral("@strings/videoPlaybackErrorText");

    void onRegister() override;
    void onRemove() override;

    void playId(int id);

private:
    void setupVideoView(const VideoDataModel& video);
    void onVideoComplete();
    void onPlaybackFailed();

    int _videoId = 0;
};
