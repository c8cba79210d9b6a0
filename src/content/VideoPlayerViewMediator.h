#pragma once

#include "platform/Mediator.h"

// Plays the video the video model names when the player is shown, stops it
// when the player leaves, and leads on when a video has ended: within the
// personal consultation video 0 to video 1, video 1 to the wizard, video 5 to
// the video overview; every other case to the dashboard.
class VideoPlayerViewMediator : public Mediator
{
public:
    void onRegister() override;
    void onRemove() override;

private:
    void onVideoComplete();

    int _videoId = -1;
};
