#pragma once

#include "platform/CommandMap.h"
#include "platform/EventBus.h"
#include "platform/Injector.h"
#include "security/OnlineStatus.h"
#include "shell/SecurityEvent.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

class CredentialsModel;
class UserDataModel;

// The two responses each session request ends with.
namespace SessionResponses {
inline const QStringList PERSIST = {SecurityEvent::PERSIST_USER_SUCCESS_RESPONSE,
                                    SecurityEvent::PERSIST_USER_FAIL_RESPONSE};
inline const QStringList LOGIN = {SecurityEvent::LOGIN_SUCCESS_RESPONSE, SecurityEvent::LOGIN_FAIL_RESPONSE};
inline const QStringList CHANGE = {SecurityEvent::CHANGE_PASSWORD_SUCCESS_RESPONSE,
                                   SecurityEvent::CHANGE_PASSWORD_FAIL_RESPONSE};
}

// Decides whether the device counts as online.
class TestOnlineStatus : public OnlineStatus
{
public:
    bool isOnline() const override { return online; }
    bool online = true;
};

// The security part of the application context, wired as the app wires it:
// models, crypto facade, storage in a fresh folder, backend proxy with the
// REST client and the demo backend (settings of the packaged configuration),
// the error controller and the session sequences bound in the command map.
// It records the session's events on the bus and the alerts shown.
class SessionTestContext
{
public:
    // The REST client talks to `backendUrl`; a dead address by default, so
    // that any request to it fails.
    // `multiDevice` binds the multi-device twins of the sequences.
    explicit SessionTestContext(const QString& backendUrl = QStringLiteral("http://127.0.0.1:9"),
                                bool multiDevice = false);
    ~SessionTestContext();

    Injector injector;
    EventBus& bus;
    std::unique_ptr<CommandMap> commands;
    TestOnlineStatus& online;

    CredentialsModel& credentials();
    UserDataModel& userData();

    // Event types seen on the bus since the last clearEvents(), in order.
    QStringList events;
    void clearEvents() { events.clear(); }
    bool waitForEvent(const QString& type);
    int count(const QString& type) const { return int(events.count(type)); }

    // Messages of the alerts opened (and closed again) so far.
    QStringList takeAlerts();

    QString storagePath(const QString& name = QString()) const;
    // Every file of the storage folder and of its "backup" folder, by
    // relative path, with its bytes.
    QMap<QString, QByteArray> files() const;
    bool hasFile(const QString& name) const;

    // The form mediators' part: what they put into the credentials model
    // before they send the request.
    void registerUser(const QString& loginName, const QString& inviteCode, const QString& password);
    void login(const QString& loginName, const QString& password);
    void changePassword(const QString& currentPassword, const QString& newPassword);
    void logout();

    // The first response among `types` that follows the request.
    QString awaitResponse(const QStringList& types);

private:
    QTemporaryDir _storage;
};
