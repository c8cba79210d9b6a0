/*
 * Takes one login attempt at a time through a chain of asynchronous answers: the click, the
 * availability result, the maintenance check over the bus, then the success or failure event.
 * _busy spans the chain, and _loginRequested records that a login request was seen in it, which
 * decides who ends the attempt. Two further flags collect notices raised along the way and choose
 * the message of a failure.
 */
#include "views/mediators/LoginViewMediator.h"

#include "platform/EventBus.h"
#include "security/AbstractBackendService.h"
#include "security/BackendErrorEvent.h"
#include "security/CredentialStorage.h"
#include "shell/CredentialsModel.h"
#include "shell/DialogUtil.h"
#include "shell/NavigationEvent.h"
#include "shell/SecurityEvent.h"
#include "shell/UserDataModel.h"
#include "views/LoginView.h"
#include "views/components/login/LoginViewEvent.h"

void LoginViewMediator::onRegister()
{
    addViewListener(LoginViewEvent::LOGIN_CLICK, [this](const Event& e) { onLoginClick(*e.as<LoginViewEvent>()); });
    addViewListener(LoginViewEvent::FORGOT_PASSWORD_CLICK, [this](const Event&) { onForgotPassword(); });
    addViewListener(LoginViewEvent::REGISTER_CLICK,
                    [this](const Event&) { switchTo(NavigationEvent::TARGET_AUTH_USER); });
    addContextListener(SecurityEvent::LOGIN_REQUEST, [this](const Event&) { _loginRequested = true; });
    addContextListener(SecurityEvent::CHECK_MAINTENANCE_RESPONSE, [this](const Event&) { onMaintenanceResponse(); });
    addContextListener(SecurityEvent::LOGIN_SUCCESS_RESPONSE, [this](const Event&) { onLoginSuccess(); });
    addContextListener(SecurityEvent::LOGIN_FAIL_RESPONSE, [this](const Event&) { onLoginFail(); });
    addContextListener(BackendErrorEvent::PENDING_ENCRYPTION, [this](const Event&) { _pendingEncryption = true; });
    addContextListener(SecurityEvent::STORED_DATA_UNREADABLE, [this](const Event&) { _storedDataUnreadable = true; });
}

LoginView& LoginViewMediator::form() const
{
    return view<LoginView>();
}

void LoginViewMediator::onLoginClick(const LoginViewEvent& event)
{
    if (_busy)
        return;
    _busy = true;
    _loginRequested = false;
    // A notice of an earlier attempt says nothing about this one.
    _pendingEncryption = false;
    _storedDataUnreadable = false;
    form().showIdleLoader();
    // The backend proxy picks the demo backend by the stored login name.
    auto& credentials = inject<CredentialsModel>();
    credentials.setLoginName(event.loginName());
    credentials.setPassword(event.password());
    inject<AbstractBackendService>().checkAvailability(
        whileAlive([this](bool available) { onAvailability(available); }));
}

void LoginViewMediator::onAvailability(bool available)
{
    // A record stored for this login name lets the attempt go on while the backend is unavailable.
    // Without one, the attempt ends here with the network hint.
    if (available || hasStoredRecord()) {
        dispatch(SecurityEvent(SecurityEvent::CHECK_MAINTENANCE_REQUEST));
        return;
    }
    endRequest();
    showHintAlert(QStringLiteral("@strings/loginNetworkDialogHintText"));
}

bool LoginViewMediator::hasStoredRecord() const
{
    // The model already holds the name just typed, as onLoginClick sets it before it asks for
    // availability.
    const QString name = inject<CredentialsModel>().loginNamePrefix() + UserDataModel::USER_DATA_FILE_NAME;
    return inject<CredentialStorage>().exists(CredentialStorage::Folder::Top, name);
}

// Without a login request the check ended the attempt (a notice locked the
// app); otherwise the login's own answer ends it.
void LoginViewMediator::onMaintenanceResponse()
{
    // LOGIN_REQUEST has to arrive before this response to keep the loader up. A response outside
    // an attempt finds _busy false and changes nothing.
    if (_busy && !_loginRequested)
        endRequest();
}

void LoginViewMediator::onLoginSuccess()
{
    endRequest();
    auto& credentials = inject<CredentialsModel>();
    // Without a validated login only the loader goes: the typed text stays and no screen changes.
    if (!credentials.loginValidated())
        return;
    form().clearError();
    form().clearText();
    if (!credentials.passwordExpired()) {
        switchTo(NavigationEvent::TARGET_DASHBOARD);
        return;
    }
    switchTo(NavigationEvent::TARGET_CHANGE_PASSWORD);
    showHintAlert(QStringLiteral("@strings/expiredPasswordError"));
}

void LoginViewMediator::onLoginFail()
{
    // endRequest leaves the two notice flags alone, so they can still be read below; the next
    // accepted click resets them. If both are set, the pending encryption message wins.
    endRequest();
    if (_pendingEncryption)
        showHintAlert(QStringLiteral("@strings/pendingEncryptionDialogHintText"));
    else if (_storedDataUnreadable)
        showHintAlert(QStringLiteral("@strings/storedDataUnreadableError"));
    else
        form().showError(text(QStringLiteral("@strings/loginWrongCredentialsErrorText")));
}

void LoginViewMediator::onForgotPassword()
{
    // The confirm callback holds the bus and not this mediator, so it can still run after the form
    // has gone; the bus must outlive the dialog.
    EventBus* bus = &this->bus();
    DialogUtil::showConfirm(
        text(QStringLiteral("@strings/dialogHintTitle")), text(QStringLiteral("@strings/forgotPasswordDialogHintText")),
        [bus] { bus->dispatchEvent(NavigationEvent::switchTo(NavigationEvent::TARGET_CONFIRM_IDENTITY)); },
        text(QStringLiteral("@strings/forgotPasswordConfirmLabel")), text(QStringLiteral("@strings/cancelLabel")));
}

void LoginViewMediator::endRequest()
{
    // Until this is false again, onLoginClick ignores clicks, so each path that finishes an
    // attempt has to come through here.
    _busy = false;
    _loginRequested = false;
    form().hideIdleLoader();
}
