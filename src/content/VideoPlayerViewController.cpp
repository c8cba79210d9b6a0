/*
 * Constructing the controller only looks up the bus and the model; no play event is heard until
 * init() registers the listener that hands the event's id to the model.
 */
#include "content/VideoPlayerViewController.h"

#include "content/VideoModel.h"
#include "platform/EventBus.h"
#include "platform/Injector.h"
#include "shell/VideoClipEvent.h"

VideoPlayerViewController::VideoPlayerViewController(Injector& injector)
    : _bus(injector.get<EventBus>()), _videoModel(injector.get<VideoModel>())
{
}

void VideoPlayerViewController::init()
{
    _listeners.listen(_bus, VideoClipEvent::PLAY,
                      [this](const Event& e) { _videoModel.setNextId(e.as<VideoClipEvent>()->id()); });
}
