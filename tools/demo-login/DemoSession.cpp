#include "DemoSession.h"

#include "security/AbstractBackendService.h"
#include "security/BackendErrorController.h"
#include "security/BackendErrorEvent.h"
#include "security/BackendService.h"
#include "security/BackendSettings.h"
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
#include "shell/InitializeQuorbServiceCommand.h"
#include "services/QuorbService.h"
#include "shell/APIDataModel.h"
#include "shell/ApplicationModel.h"
#include "shell/CredentialsModel.h"
#include "shell/NetworkManager.h"
#include "shell/SecurityEvent.h"
#include "shell/UserDataModel.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

class AlwaysOnline : public OnlineStatus
{
public:
    bool isOnline() const override { return true; }
};

}

DemoSession::DemoSession(const QString& storageFolder, bool assumeOnline)
{
    auto bus = std::make_shared<EventBus>();
    _bus = bus.get();
    _injector.mapValue(bus);
    _injector.mapValue(std::make_shared<CredentialStorage>(storageFolder));
    if (assumeOnline) {
        _injector.mapValue<OnlineStatus>(std::make_shared<AlwaysOnline>());
    } else {
        NetworkManager::getInstance().init();
        _injector.mapSingleton<OnlineStatus>();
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
    _commands->mapEvent<InitializeQuorbServiceCommand>(SecurityEvent::LOGIN_SUCCESS_RESPONSE);
    _commands->mapEvent<LogoutMacro>(SecurityEvent::LOGOUT_REQUEST);
    _commands->mapEvent<ClearUserMacro>(BackendErrorEvent::UNKNOWN_USER);
    for (const QString& type : {SecurityEvent::PERSIST_USER_SUCCESS_RESPONSE, SecurityEvent::PERSIST_USER_FAIL_RESPONSE,
                                SecurityEvent::LOGIN_SUCCESS_RESPONSE, SecurityEvent::LOGIN_FAIL_RESPONSE,
                                SecurityEvent::LOGOUT_RESPONSE})
        _bus->addEventListener(type, [this](const Event& event) { _responses << event.type(); });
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
    _injector.get<AbstractBackendService>().getToken(loginName, inviteCode, [&](const BackendResponseModel& answer) {
        granted = answer.successful();
        refreshToken = QJsonDocument::fromJson(answer.response.toUtf8())
                           .object()
                           .value(AbstractBackendService::JSON_FIELD_REFRESH_TOKEN)
                           .toString();
    });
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
    return request(SecurityEvent::CHECK_MAINTENANCE_REQUEST,
                   {SecurityEvent::LOGIN_SUCCESS_RESPONSE, SecurityEvent::LOGIN_FAIL_RESPONSE});
}

QString DemoSession::logout()
{
    return request(SecurityEvent::LOGOUT_REQUEST, {SecurityEvent::LOGOUT_RESPONSE});
}

QString DemoSession::request(const QString& type, const QStringList& responses)
{
    _responses.clear();
    _bus->dispatchEvent(SecurityEvent(type));
    QDeadlineTimer deadline(120000);
    while (!deadline.hasExpired()) {
        for (const QString& response : _responses) {
            if (responses.contains(response)) {
                while (_commands->runningCount() > 0 && !deadline.hasExpired())
                    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
                return response;
            }
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    }
    return {};
}
