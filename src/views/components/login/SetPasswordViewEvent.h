#pragma once

#include "platform/Event.h"

// The new password chosen on the set-password form, for its mediator.
class SetPasswordViewEvent : public Event
{
public:
    static inline const QString NEXT_CLICK = QStringLiteral("SetPasswordViewEvent.nextClick");

    explicit SetPasswordViewEvent(QString type, QString password = {})
        : Event(std::move(type)), _password(std::move(password))
    {
    }
    QUORB_EVENT_CLONE(SetPasswordViewEvent)

    const QString& password() const { return _password; }

private:
    QString _password;
};
