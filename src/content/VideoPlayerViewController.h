#pragma once

#include "platform/ListenerScope.h"

class Injector;
class EventBus;
class VideoModel;

// Remembers which consultation video the player shows next: the id of every
// "VideoClipEvent.play" on the bus.
class VideoPlayerViewController
{
public:
    explicit VideoPlayerViewController(Injector& injector);
    void init();

private:
    EventBus& _bus;
    VideoModel& _videoModel;
    ListenerScope _listeners;
};
