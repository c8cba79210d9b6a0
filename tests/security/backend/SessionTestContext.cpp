/*
 * Sets up a session environment in a temporary folder: an injector with services and models, a
 * command map that binds session events to sequences, and a recorder for selected event types. A
 * request method fills CredentialsModel and dispatches an event; the bound sequence runs while the
 * test waits, and its response lands in the events list, where awaitResponse looks it up. Since
 * waiting works on that list, a response left from an earlier request is found first unless the
 * list was cleared.
 */
#include "SessionTestContext.h"

#include "EventLoopWait.h"

#include "platform/Stage.h"
#include "platform/TextField.h"
#include "security/AbstractBackendService.h"
#include "security/BackendErrorController.h"
#include "security/BackendErrorEvent.h"
#include "security/BackendService.h"
#include "security/BackendSettings.h"
#include "security/ChangePasswordMacro.h"
#include "security/ChangePasswordMultiDeviceMacro.h"
#include "security/ClearUserMacro.h"
#include "security/CredentialStorage.h"
#include "security/CryptoService.h"
#include "security/HttpTextClient.h"
#include "security/LoginMacro.h"
#include "security/LoginMultiDeviceMacro.h"
#include "security/LogoutMacro.h"
#include "security/MaintenanceMacro.h"
#include "security/MockBackendService.h"
#include "shell/PackagedFiles.h"
#include "security/PersistUserMacro.h"
#include "security/PersistUserMultiDeviceMacro.h"
#include "security/ProxyBackendService.h"
#include "security/RestoreAppDataMacro.h"
#include "shell/InitializeQuorbServiceCommand.h"
#include "services/QuorbService.h"
#include "shell/APIDataModel.h"
#include "shell/AlertWindow.h"
#include "shell/ApplicationMessageEvent.h"
#include "shell/ApplicationModel.h"
#include "shell/CredentialsModel.h"
#include "shell/SecurityEvent.h"
#include "shell/UserDataModel.h"
#include "shell/whitelabel/WhiteLabelContext.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QDirIterator>
#include <QFile>
#include <QGraphicsView>
#include <gtest/gtest.h>

namespace {

// A type that is not listed here never appears in events, so waiting for it would run into the
// time limit.
const QStringList RECORDED_TYPES = {
    SecurityEvent::PERSIST_USER_SUCCESS_RESPONSE, SecurityEvent::PERSIST_USER_FAIL_RESPONSE,
    SecurityEvent::CHANGE_PASSWORD_SUCCESS_RESPONSE, SecurityEvent::CHANGE_PASSWORD_FAIL_RESPONSE,
    SecurityEvent::LOGIN_REQUEST, SecurityEvent::LOGIN_SUCCESS_RESPONSE, SecurityEvent::LOGIN_FAIL_RESPONSE,
    SecurityEvent::LOGOUT_RESPONSE, SecurityEvent::CHECK_MAINTENANCE_RESPONSE, BackendErrorEvent::BACKEND_ERROR,
    BackendErrorEvent::UNKNOWN_USER, BackendErrorEvent::PENDING_ENCRYPTION, ApplicationMessageEvent::SHOW_ALERT,
    SecurityEvent::STORED_DATA_UNREADABLE,
};

// The brand's texts, loaded once per test process.
void loadBrandResources()
{
    // The assertion below ends only this function; the constructor that called it carries on.
    WhiteLabelContext& resources = WhiteLabelContext::instance();
    if (resources.isLoaded())
        return;
    resources.setAssetRoot(PackagedFiles::assetFolder());
    resources.init();
    ASSERT_TRUE(waitUntil([&] { return resources.isLoaded(); })) << "brand resources did not load";
}

}

// bus and online are references bound to objects made inside these lambdas. The local shared_ptr
// ends with its lambda, so the injector's mapping has to keep each object alive, and injector must
// stay declared before both members.
SessionTestContext::SessionTestContext(const QString& backendUrl, bool multiDevice)
    : bus(*[this] {
          auto shared = std::make_shared<EventBus>();
          injector.mapValue(shared);
          return shared.get();
      }()),
      online(*[this] {
          auto status = std::make_shared<TestOnlineStatus>();
          // Mapped under the base type so that the sequences ask this object, while the member
          // keeps the concrete type whose flag a test can switch.
          injector.mapValue<OnlineStatus>(status);
          return status.get();
      }())
{
    loadBrandResources();
    injector.mapValue(std::make_shared<CredentialStorage>(_storage.path()));
    injector.mapValue(std::make_shared<BackendSettings>());
    injector.mapSingleton<CryptoService>();
    injector.mapSingleton<BackendService>();
    injector.mapSingleton<MockBackendService>();
    // Whoever asks for the abstract service gets the proxy; the REST client and the demo backend
    // are mapped under their own types.
    injector.mapSingletonOf<AbstractBackendService, ProxyBackendService>();
    injector.mapSingleton<HttpTextClient>();
    injector.mapSingleton<QuorbService>();
    injector.mapSingleton<BackendErrorController>();
    injector.mapSingleton<APIDataModel>();
    injector.mapSingleton<ApplicationModel>();
    injector.mapSingleton<CredentialsModel>();
    injector.mapSingleton<UserDataModel>();
    injector.get<ApplicationModel>().setBackendUrl(backendUrl);
    injector.get<AbstractBackendService>().init();
    injector.get<BackendErrorController>().init();

    commands = std::make_unique<CommandMap>(bus, injector);
    // Both variants listen to the same three requests, so tests send the same events whichever set
    // is bound.
    if (multiDevice) {
        commands->mapEvent<PersistUserMultiDeviceMacro>(SecurityEvent::PERSIST_USER_REQUEST);
        commands->mapEvent<LoginMultiDeviceMacro>(SecurityEvent::LOGIN_REQUEST);
        commands->mapEvent<ChangePasswordMultiDeviceMacro>(SecurityEvent::CHANGE_PASSWORD_REQUEST);
    } else {
        commands->mapEvent<PersistUserMacro>(SecurityEvent::PERSIST_USER_REQUEST);
        commands->mapEvent<LoginMacro>(SecurityEvent::LOGIN_REQUEST);
        commands->mapEvent<ChangePasswordMacro>(SecurityEvent::CHANGE_PASSWORD_REQUEST);
    }
    commands->mapEvent<MaintenanceMacro>(SecurityEvent::CHECK_MAINTENANCE_REQUEST);
    // This and the next mapping start on responses and not on requests, so work is still running
    // once a response has been recorded. awaitResponse waits a second time for that reason.
    commands->mapEvent<InitializeQuorbServiceCommand>(SecurityEvent::LOGIN_SUCCESS_RESPONSE);
    commands->mapEvent<RestoreAppDataMacro>(SecurityEvent::CHANGE_PASSWORD_FAIL_RESPONSE);
    commands->mapEvent<LogoutMacro>(SecurityEvent::LOGOUT_REQUEST);
    commands->mapEvent<ClearUserMacro>(BackendErrorEvent::UNKNOWN_USER);

    // Just the type is kept, so events shows what happened and in which order, but no payload.
    for (const QString& type : RECORDED_TYPES)
        bus.addEventListener(type, [this](const Event& event) { events << event.type(); }, 1000);
}

SessionTestContext::~SessionTestContext()
{
    // Running sequences use the injector and the bus, so they get time to finish before the
    // members go. Remaining alerts are closed so that a later context does not collect them as its
    // own.
    if (commands)
        waitUntil([this] { return commands->runningCount() == 0; }, 60000);
    takeAlerts();
}

CredentialsModel& SessionTestContext::credentials()
{
    return injector.get<CredentialsModel>();
}

UserDataModel& SessionTestContext::userData()
{
    return injector.get<UserDataModel>();
}

bool SessionTestContext::waitForEvent(const QString& type)
{
    // Returns at once if the type is already recorded and, unlike awaitResponse, does not wait for
    // the sequences to end.
    return waitUntil([&] { return events.contains(type); }, 120000);
}

QString SessionTestContext::awaitResponse(const QStringList& types)
{
    // Stays empty if no response arrives in time, which callers notice as a mismatch with the
    // expected type. The order of events decides, not that of types: with a failure recorded
    // before a success, the failure is returned.
    QString found;
    waitUntil([&] {
        for (const QString& e : events) {
            if (types.contains(e)) {
                found = e;
                return true;
            }
        }
        return false;
    }, 120000);
    // Let the sequences that the response starts (restore, set-up) run out.
    waitUntil([this] { return commands->runningCount() == 0; }, 120000);
    return found;
}

QStringList SessionTestContext::takeAlerts()
{
    QStringList messages;
    // An alert is found from the outside in: a top-level graphics view, the Stage it shows, and an
    // alert window as the root of that stage. A null at any step skips the widget.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* view = qobject_cast<QGraphicsView*>(widget);
        auto* stage = view ? qobject_cast<Stage*>(view->scene()) : nullptr;
        auto* alert = stage ? dynamic_cast<BaseAlertWindow*>(stage->root()) : nullptr;
        // A view that was closed but not yet deleted is still in the widget list; the visibility
        // check keeps its message from being reported twice.
        if (!alert || !view->isVisible())
            continue;
        messages << alert->messageField()->text();
        view->close();
    }
    // Objects marked with deleteLater() are destroyed now and not at some later turn of the event
    // loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return messages;
}

QString SessionTestContext::storagePath(const QString& name) const
{
    return name.isEmpty() ? _storage.path() : _storage.filePath(name);
}

QMap<QString, QByteArray> SessionTestContext::files() const
{
    QMap<QString, QByteArray> result;
    // Folders are not listed themselves, so a folder standing at a file's path leaves no entry.
    // Files below it appear under their relative path, such as "backup/" plus the name.
    QDirIterator it(_storage.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            result.insert(QDir(_storage.path()).relativeFilePath(path), file.readAll());
    }
    return result;
}

bool SessionTestContext::hasFile(const QString& name) const
{
    // False for a folder of that name as well as for a missing path.
    return QFileInfo(_storage.filePath(name)).isFile();
}

void SessionTestContext::registerUser(const QString& loginName, const QString& inviteCode, const QString& password)
{
    auto& model = credentials();
    model.setLoginName(loginName);
    model.setApiKey(inviteCode);
    // The answer comes through a callback, so the method waits until the optional is filled.
    std::optional<BackendResponseModel> token;
    injector.get<AbstractBackendService>().getToken(loginName, inviteCode,
                                                    [&](const BackendResponseModel& answer) { token = answer; });
    ASSERT_TRUE(waitUntil([&] { return token.has_value(); }));
    // A refused token ends the method before the request is dispatched, and a following
    // awaitResponse then returns an empty string.
    ASSERT_TRUE(token->successful()) << "token request refused: " << token->code;
    // The sequence expects the refresh token in the model, so it is stored before the dispatch. A
    // missing field gives an empty string here.
    model.setRefreshToken(QJsonDocument::fromJson(token->response.toUtf8())
                              .object()
                              .value(AbstractBackendService::JSON_FIELD_REFRESH_TOKEN)
                              .toString());
    model.setPassword(password);
    bus.dispatchEvent(SecurityEvent(SecurityEvent::PERSIST_USER_REQUEST));
}

void SessionTestContext::login(const QString& loginName, const QString& password)
{
    credentials().setLoginName(loginName);
    credentials().setPassword(password);
    // The login begins with the maintenance check; LOGIN_REQUEST is not sent from here but follows
    // from that sequence.
    bus.dispatchEvent(SecurityEvent(SecurityEvent::CHECK_MAINTENANCE_REQUEST));
}

void SessionTestContext::changePassword(const QString& currentPassword, const QString& newPassword)
{
    // Nothing is compared here: a wrong current password goes into the model as typed, and the
    // sequence has to reject it.
    credentials().setPassword(currentPassword);
    credentials().setNewPassword(newPassword);
    bus.dispatchEvent(SecurityEvent(SecurityEvent::CHANGE_PASSWORD_REQUEST));
}

void SessionTestContext::logout()
{
    bus.dispatchEvent(SecurityEvent(SecurityEvent::LOGOUT_REQUEST));
}
