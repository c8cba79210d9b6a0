#pragma once

#include "platform/Event.h"

// A message for the user from background work, sent on the bus with its text
// already resolved; the message controller shows it in an alert.
class ApplicationMessageEvent : public Event
{
public:
    static inline const QString SHOW_ALERT = QStringLiteral("ApplicationMessageEvent.showAlert");

    // A null message stays null (no text was given).
    explicit ApplicationMessageEvent(const QString& type, const QString& message = QString());
    QUORB_EVENT_CLONE(ApplicationMessageEvent)

    const QString& message() const { return _message; }

private:
    QString _message;
};
