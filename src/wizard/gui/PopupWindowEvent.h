#pragma once

#include "platform/Event.h"

// A PopupWindow's notices: the tap on its close button (at once) and the
// end of each slide-out.
class PopupWindowEvent : public Event
{
public:
    static inline const QString CLOSE = QStringLiteral("CLOSE");
    static inline const QString ON_BTN_CLOSE = QStringLiteral("ON_BTN_CLOSE");

    using Event::Event;
    QUORB_EVENT_CLONE(PopupWindowEvent)
};
