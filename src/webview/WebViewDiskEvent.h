#pragma once

#include "platform/Event.h"

// Notices of the web view's disk cache, sent on WebViewDisk; they do not bubble.
class WebViewDiskEvent : public Event
{
public:
    static inline const QString START_DISK_PARSING = QStringLiteral("START_DISK_PARSING");
    static inline const QString END_DISK_PARSING = QStringLiteral("END_DISK_PARSING");

    using Event::Event;
    QUORB_EVENT_CLONE(WebViewDiskEvent)
};
