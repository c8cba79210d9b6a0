#pragma once

#include "platform/CommandMap.h"
#include "platform/EventBus.h"
#include "platform/Injector.h"

#include <QString>
#include <QStringList>
#include <memory>

class CredentialsModel;
class QuorbService;
class UserDataModel;

// The app's session machinery without its screens: the models, the crypto
// facade, the backend proxy with the REST client and the demo backend, and
// the session sequences in the command map, with the user's files in a
// folder of the caller's choice.
class DemoSession
{
public:
    // How the device counts as online: as the network reports, or always,
    // or never.
    enum class Network { Reported, Online, Offline };

    DemoSession(const QString& storageFolder, Network network);

    // What the app's boot does with the user's files: finishes or rolls back
    // an interrupted change and looks for registered users.
    bool boot();

    // Each runs one request and answers the response type it ended with
    // (empty when none came).
    QString registerUser(const QString& loginName, const QString& inviteCode, const QString& password);
    QString login(const QString& loginName, const QString& password);
    QString changePassword(const QString& currentPassword, const QString& newPassword);
    QString logout();

    QString demoInviteCode();
    CredentialsModel& credentials();
    UserDataModel& userData();
    QuorbService& pensions();

private:
    QString request(const QString& type, const QStringList& responses);

    Injector _injector;
    EventBus* _bus = nullptr;
    std::unique_ptr<CommandMap> _commands;
    static constexpr int REQUEST_TIMEOUT_MS = 120000;
};
