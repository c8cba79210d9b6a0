#pragma once

#include "platform/Event.h"

// What the user did on the change-password form, for its mediator.
class ChangePasswordViewEvent : public Event
{
public:
    static inline const QString NEXT_CLICK = QStringLiteral("ChangePasswordViewEvent.nextClick");
    static inline const QString CANCEL_CLICK = QStringLiteral("ChangePasswordViewEvent.cancelClick");

    explicit ChangePasswordViewEvent(QString type, QString password = {}, QString newPassword = {})
        : Event(std::move(type)), _password(std::move(password)), _newPassword(std::move(newPassword))
    {
    }
    QUORB_EVENT_CLONE(ChangePasswordViewEvent)

    // The current password.
    const QString& password() const { return _password; }
    const QString& newPassword() const { return _newPassword; }

private:
    QString _password;
    QString _newPassword;
};
