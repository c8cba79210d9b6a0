#pragma once

#include "platform/Event.h"

// Names the consultation video to play next. Bubbles.
class VideoClipEvent : public Event
{
public:
    static inline const QString PLAY = QStringLiteral("VideoClipEvent.play");
    static constexpr int NO_VIDEO = -1;

    explicit VideoClipEvent(const QString& type, int id = NO_VIDEO);
    QUORB_EVENT_CLONE(VideoClipEvent)

    int id() const { return _id; }

private:
    int _id;
};
