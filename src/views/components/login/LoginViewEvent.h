/*
 * An event whose type string tells which of the three actions took place and which carries the
 * entered login name and password as plain strings, fixed at construction.
 */
#pragma once

#include "platform/Event.h"

// What the user did on the login form, for its mediator.
class LoginViewEvent : public Event
{
public:
    static inline const QString LOGIN_CLICK = QStringLiteral("LoginViewEvent.loginClick");
    static inline const QString FORGOT_PASSWORD_CLICK = QStringLiteral("LoginViewEvent.forgotPasswordClick");
    static inline const QString REGISTER_CLICK = QStringLiteral("LoginViewEvent.registerClick");

    // Both values default to empty, so an action without credentials needs just the type.
    explicit LoginViewEvent(QString type, QString loginName = {}, QString password = {})
        : Event(std::move(type)), _loginName(std::move(loginName)), _password(std::move(password))
    {
    }
    QUORB_EVENT_CLONE(LoginViewEvent)

    const QString& loginName() const { return _loginName; }
    const QString& password() const { return _password; }

private:
    QString _loginName;
    QString _password;
};
