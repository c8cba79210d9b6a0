#pragma once

#include "platform/Event.h"

// What the stage control overlay reports to the stage controller. Only
// RENT_PROPERTY carries data: {"rent_property": bool}.
class GUIEvent : public Event
{
public:
    static inline const QString SCROLL_RIGHT = QStringLiteral("GUIEvent.SCROLL_RIGHT");
    static inline const QString SCROLL_LEFT = QStringLiteral("GUIEvent.SCROLL_LEFT");
    static inline const QString SELECT = QStringLiteral("GUIEvent.SELECT");
    static inline const QString MENU = QStringLiteral("GUIEvent.MENU");
    static inline const QString RENT_PROPERTY = QStringLiteral("GUIEvent.rentProperty");

    using Event::Event;
    QUORB_EVENT_CLONE(GUIEvent)
};
