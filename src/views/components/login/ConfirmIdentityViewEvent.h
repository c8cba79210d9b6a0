#pragma once

#include "platform/Event.h"

// What the user did on the forgotten-password form (login name and invite code), for its mediator.
class ConfirmIdentityViewEvent : public Event
{
public:
    static inline const QString CONFIRM_IDENTITY_CLICK = QStringLiteral("ConfirmIdentityViewEvent.confirmIdentityClick");
    static inline const QString CANCEL_CLICK = QStringLiteral("ConfirmIdentityViewEvent.cancelClick");

    explicit ConfirmIdentityViewEvent(QString type, QString loginName = {}, QString apiKey = {})
        : Event(std::move(type)), _loginName(std::move(loginName)), _apiKey(std::move(apiKey))
    {
    }
    QUORB_EVENT_CLONE(ConfirmIdentityViewEvent)

    const QString& loginName() const { return _loginName; }
    // The invite code.
    const QString& apiKey() const { return _apiKey; }

private:
    QString _loginName;
    QString _apiKey;
};
