#pragma once

#include "platform/Event.h"

// The answer of a PopupAlert, sent once its slide-out has completed.
class PopupAlertEvent : public Event
{
public:
    static inline const QString OK = QStringLiteral("ok");
    static inline const QString CANCEL = QStringLiteral("cancel");

    using Event::Event;
    QUORB_EVENT_CLONE(PopupAlertEvent)
};
