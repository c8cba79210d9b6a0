#pragma once

#include "platform/Event.h"

// Requests and responses of the session sequences (registration, password
// change, login, logout, maintenance check). Carries no data: the sequences
// share their state through the credential and user-data models.
class SecurityEvent : public Event
{
public:
    static inline const QString PERSIST_USER_REQUEST = QStringLiteral("SecurityEvent.persistUserRequest");
    static inline const QString PERSIST_USER_SUCCESS_RESPONSE = QStringLiteral("SecurityEvent.persistUserSuccessResponse");
    static inline const QString PERSIST_USER_FAIL_RESPONSE = QStringLiteral("SecurityEvent.persistUserFailResponse");

    static inline const QString CHANGE_PASSWORD_REQUEST = QStringLiteral("SecurityEvent.changePasswordRequest");
    static inline const QString CHANGE_PASSWORD_SUCCESS_RESPONSE =
        QStringLiteral("SecurityEvent.changePasswordSuccessResponse");
    static inline const QString CHANGE_PASSWORD_FAIL_RESPONSE = QStringLiteral("SecurityEvent.changePasswordFailResponse");

    static inline const QString LOGIN_REQUEST = QStringLiteral("SecurityEvent.loginRequest");
    static inline const QString LOGIN_SUCCESS_RESPONSE = QStringLiteral("SecurityEvent.loginSuccessResponse");
    static inline const QString LOGIN_FAIL_RESPONSE = QStringLiteral("SecurityEvent.loginFailResponse");

    static inline const QString LOGOUT_REQUEST = QStringLiteral("SecurityEvent.logoutRequest");
    static inline const QString LOGOUT_RESPONSE = QStringLiteral("SecurityEvent.logoutResponse");

    // Sent by a login step when the user's stored files are damaged (the
    // password was right): the login then fails for that reason.
    static inline const QString STORED_DATA_UNREADABLE = QStringLiteral("SecurityEvent.storedDataUnreadable");

    static inline const QString CHECK_MAINTENANCE_REQUEST = QStringLiteral("SecurityEvent.checkMaintenanceRequest");
    static inline const QString CHECK_MAINTENANCE_RESPONSE = QStringLiteral("SecurityEvent.checkMaintenanceResponse");

    explicit SecurityEvent(QString type, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable)
    {
    }
    QUORB_EVENT_CLONE(SecurityEvent)
};
