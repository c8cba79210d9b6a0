#pragma once

#include "platform/Event.h"

// Sent after each layout of the main menu with the menu's width in pixels;
// the header bar and the dashboard take their slide distance from it.
class MainMenuViewEvent : public Event
{
public:
    static inline const QString RESIZE = QStringLiteral("MainMenuViewEvent.RESIZE");

    MainMenuViewEvent(const QString& type, qreal data) : Event(type, false, false), _data(data) {}
    QUORB_EVENT_CLONE(MainMenuViewEvent)

    qreal data() const { return _data; }

private:
    qreal _data;
};
