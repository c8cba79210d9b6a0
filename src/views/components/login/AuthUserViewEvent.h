#pragma once

#include "platform/Event.h"

// What the user did on the registration form (login name and invite code), for its mediator.
class AuthUserViewEvent : public Event
{
public:
    static inline const QString AUTH_USER_CLICK = QStringLiteral("AuthUserViewEvent.authUserClick");
    static inline const QString CANCEL_CLICK = QStringLiteral("AuthUserViewEvent.cancelClick");

    explicit AuthUserViewEvent(QString type, QString loginName = {}, QString apiKey = {})
        : Event(std::move(type)), _loginName(std::move(loginName)), _apiKey(std::move(apiKey))
    {
    }
    QUORB_EVENT_CLONE(AuthUserViewEvent)

    const QString& loginName() const { return _loginName; }
    // The invite code.
    const QString& apiKey() const { return _apiKey; }

private:
    QString _loginName;
    QString _apiKey;
};
