#pragma once

#include "platform/Event.h"

// The video overview's notices to its mediator: a box chosen (with the video
// it starts) or the close button pressed.
class VideoOverviewViewEvent : public Event
{
public:
    static inline const QString BUTTON_CLICK = QStringLiteral("VideoOverviewViewEvent.buttonClick");
    static inline const QString CLOSE_CLICK = QStringLiteral("VideoOverviewViewEvent.closeClick");

    explicit VideoOverviewViewEvent(const QString& type, bool bubbles = false) : Event(type, bubbles) {}
    QUORB_EVENT_CLONE(VideoOverviewViewEvent)

    int videoId() const { return _videoId; }
    void setVideoId(int id) { _videoId = id; }

private:
    int _videoId = -1;
};
