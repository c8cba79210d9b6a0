#pragma once

#include "platform/Event.h"

// Sent by a toggle button after a click has flipped its state.
class ToggleEvent : public Event
{
public:
    static inline const QString TOGGLED = QStringLiteral("ToggleEvent.toggled");

    ToggleEvent(const QString& type, bool toggled);
    QUORB_EVENT_CLONE(ToggleEvent)

    bool toggled() const { return _toggled; }

private:
    bool _toggled;
};
