/*
 * Builds the session services in an injector, ties event types to command sequences, and offers
 * those sequences as calls that return once an answer has arrived or the time is up. The methods
 * that start a sequence hand request() an event type and the responses to wait for. Names and
 * passwords travel in the shared CredentialsModel and have to be there before the event goes out,
 * since request() puts nothing but the type into it. On a folder with existing files, boot() comes
 * first.
 */
#include "DemoSession.h"

#include "security/AbstractBackendService.h"
#include "security/BackendErrorController.h"
#include "security/BackendErrorEvent.h"
#include "security/BackendService.h"
#include "security/BackendSettings.h"
#include "security/ChangePasswordMacro.h"
#include "security/ClearUserMacro.h"
#include "security/CredentialStorage.h"
#include "security/CryptoService.h"
#include "security/HttpTextClient.h"
#include "security/LoginMacro.h"
#include "security/LogoutMacro.h"
#include "security/MaintenanceMacro.h"
#include "security/MockBackendService.h"
#include "security/OnlineStatus.h"
#include "security/PersistUserMacro.h"
#include "security/ProxyBackendService.h"
#include "security/LocateCredentialFilesCommand.h"
#include "security/RecoverCredentialFilesCommand.h"
#include "security/RestoreAppDataMacro.h"
#include "services/QuorbService.h"
#include "shell/InitializeQuorbServiceCommand.h"
#include "shell/APIDataModel.h"
#include "shell/ApplicationModel.h"
#include "shell/CredentialsModel.h"
#include "shell/NetworkManager.h"
#include "shell/SecurityEvent.h"
#include "shell/UserDataModel.h"

#include <QEventLoop>
#include <QTimer>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

class FixedOnlineStatus : public OnlineStatus
{
public:
    explicit FixedOnlineStatus(bool online) : _online(online) {}
    bool isOnline() const override { return _online; }

private:
    bool _online;
};

}

DemoSession::DemoSession(const QString& storageFolder, Network network)
{
    auto bus = std::make_shared<EventBus>();
    // The injector shares ownership of the bus, so this plain pointer holds while _injector does.
    // _commands is declared after both and destroyed first, while the bus and injector it was
    // built on still exist.
    _bus = bus.get();
    _injector.mapValue(bus);
    _injector.mapValue(std::make_shared<CredentialStorage>(storageFolder));
    if (network == Network::Reported) {
        NetworkManager::getInstance().init();
        _injector.mapSingleton<OnlineStatus>();
    } else {
        // Mapped under the base type, so that code asking for OnlineStatus gets the fixed answer.
        // NetworkManager isn't initialised by this branch.
        _injector.mapValue<OnlineStatus>(std::make_shared<FixedOnlineStatus>(network == Network::Online));
    }
    _injector.mapSingleton<BackendSettings>();
    _injector.mapSingleton<CryptoService>();
    _injector.mapSingleton<BackendService>();
    _injector.mapSingleton<MockBackendService>();
    _injector.mapSingletonOf<AbstractBackendService, ProxyBackendService>();
    _injector.mapSingleton<HttpTextClient>();
    _injector.mapSingleton<QuorbService>();
    _injector.mapSingleton<BackendErrorController>();
    _injector.mapSingleton<APIDataModel>();
    _injector.mapSingleton<ApplicationModel>();
    _injector.mapSingleton<CredentialsModel>();
    _injector.mapSingleton<UserDataModel>();
    // No server anywhere: a request that left the device would fail.
    _injector.get<ApplicationModel>().setBackendUrl(QStringLiteral("http://127.0.0.1:9"));
    _injector.get<AbstractBackendService>().init();
    _injector.get<BackendErrorController>().init();

    _commands = std::make_unique<CommandMap>(*_bus, _injector);
    _commands->mapEvent<PersistUserMacro>(SecurityEvent::PERSIST_USER_REQUEST);
    _commands->mapEvent<MaintenanceMacro>(SecurityEvent::CHECK_MAINTENANCE_REQUEST);
    _commands->mapEvent<LoginMacro>(SecurityEvent::LOGIN_REQUEST);
    _commands->mapEvent<ChangePasswordMacro>(SecurityEvent::CHANGE_PASSWORD_REQUEST);
    // Hangs on a response, not a request: a failed password change starts the restore without a
    // further call. InitializeQuorbServiceCommand is tied to the login's success in the same way.
    _commands->mapEvent<RestoreAppDataMacro>(SecurityEvent::CHANGE_PASSWORD_FAIL_RESPONSE);
    _commands->mapEvent<InitializeQuorbServiceCommand>(SecurityEvent::LOGIN_SUCCESS_RESPONSE);
    _commands->mapEvent<LogoutMacro>(SecurityEvent::LOGOUT_REQUEST);
    _commands->mapEvent<ClearUserMacro>(BackendErrorEvent::UNKNOWN_USER);
}

bool DemoSession::boot()
{
    // Recovery goes first, so that the search sees files already finished or rolled back.
    _commands->execute(std::make_unique<RecoverCredentialFilesCommand>(), nullptr);
    _commands->execute(std::make_unique<LocateCredentialFilesCommand>(), nullptr);
    return credentials().initialized();
}

QString DemoSession::demoInviteCode()
{
    return _injector.get<BackendSettings>().demoInviteCode;
}

CredentialsModel& DemoSession::credentials()
{
    return _injector.get<CredentialsModel>();
}

UserDataModel& DemoSession::userData()
{
    return _injector.get<UserDataModel>();
}

// What the invite-code and set-password forms do before they ask.
QString DemoSession::registerUser(const QString& loginName, const QString& inviteCode, const QString& password)
{
    auto& model = credentials();
    model.setLoginName(loginName);
    model.setApiKey(inviteCode);
    QString refreshToken;
    bool granted = false;
    // The outcome is read right after the call, so the answer has to arrive within getToken(). An
    // answer without a usable refresh token field leaves the string empty.
    _injector.get<AbstractBackendService>().getToken(loginName, inviteCode, [&](const BackendResponseModel& answer) {
        granted = answer.successful();
        refreshToken = QJsonDocument::fromJson(answer.response.toUtf8())
                           .object()
                           .value(AbstractBackendService::JSON_FIELD_REFRESH_TOKEN)
                           .toString();
    });
    // Callers comparing this text with the success response see a failure. The new password and
    // refresh token have not been put into the model at this point.
    if (!granted)
        return QStringLiteral("invite code refused");
    model.setRefreshToken(refreshToken);
    model.setPassword(password);
    return request(SecurityEvent::PERSIST_USER_REQUEST,
                   {SecurityEvent::PERSIST_USER_SUCCESS_RESPONSE, SecurityEvent::PERSIST_USER_FAIL_RESPONSE});
}

QString DemoSession::login(const QString& loginName, const QString& password)
{
    credentials().setLoginName(loginName);
    credentials().setPassword(password);
    // Starts with the maintenance check yet waits for the login's own responses, so that sequence
    // has to lead on to the login; if neither response comes, the result is empty.
    return request(SecurityEvent::CHECK_MAINTENANCE_REQUEST,
                   {SecurityEvent::LOGIN_SUCCESS_RESPONSE, SecurityEvent::LOGIN_FAIL_RESPONSE});
}

QString DemoSession::changePassword(const QString& currentPassword, const QString& newPassword)
{
    credentials().setPassword(currentPassword);
    credentials().setNewPassword(newPassword);
    return request(SecurityEvent::CHANGE_PASSWORD_REQUEST,
                   {SecurityEvent::CHANGE_PASSWORD_SUCCESS_RESPONSE, SecurityEvent::CHANGE_PASSWORD_FAIL_RESPONSE});
}

QuorbService& DemoSession::pensions()
{
    return _injector.get<QuorbService>();
}

QString DemoSession::logout()
{
    return request(SecurityEvent::LOGOUT_REQUEST, {SecurityEvent::LOGOUT_RESPONSE});
}

// Waits on the event loop for the first of the responses. A sequence mapped
// to the response itself (the restore after a failed change) runs within its
// dispatch, so it has ended when the wait does.
QString DemoSession::request(const QString& type, const QStringList& responses)
{
    QString answer;
    QEventLoop loop;
    // The loop is the timer's context, so a timer still pending when this method returns goes away
    // with it. After 120000 ms, two minutes, the wait ends without an answer.
    QTimer::singleShot(REQUEST_TIMEOUT_MS, &loop, &QEventLoop::quit);
    std::vector<ListenerId> listeners;
    for (const QString& response : responses) {
        listeners.push_back(_bus->addEventListener(response, [&](const Event& event) {
            if (answer.isEmpty())
                answer = event.type();
            loop.quit();
        }));
    }
    // The listeners are in place before this, because a sequence can finish within the dispatch.
    // The answer is then set already and the loop is skipped; a quit() that came before exec()
    // would not end it.
    _bus->dispatchEvent(SecurityEvent(type));
    if (answer.isEmpty())
        loop.exec();
    // The callbacks refer to locals of this method, so none may stay on the bus.
    for (const auto id : listeners)
        _bus->removeEventListener(id);
    return answer;
}
