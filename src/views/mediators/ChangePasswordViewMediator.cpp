/*
 * Carries the password form's input to the credentials model and the outcome back to the form. A
 * request goes out on the bus without the passwords in it; the success or fail response arrives
 * there too and ends the loader that onNext() started.
 */
#include "views/mediators/ChangePasswordViewMediator.h"

#include "shell/CredentialsModel.h"
#include "shell/NavigationEvent.h"
#include "shell/SecurityEvent.h"
#include "views/ChangePasswordView.h"
#include "views/components/login/ChangePasswordViewEvent.h"

void ChangePasswordViewMediator::onRegister()
{
    addViewListener(ChangePasswordViewEvent::NEXT_CLICK, [this](const Event& e) {
        const auto& click = *e.as<ChangePasswordViewEvent>();
        onNext(click.password(), click.newPassword());
    });
    addViewListener(ChangePasswordViewEvent::CANCEL_CLICK, [this](const Event&) { onCancel(); });
    addContextListener(SecurityEvent::CHANGE_PASSWORD_SUCCESS_RESPONSE, [this](const Event&) { onSuccess(); });
    addContextListener(SecurityEvent::CHANGE_PASSWORD_FAIL_RESPONSE, [this](const Event&) { onFail(); });
}

ChangePasswordView& ChangePasswordViewMediator::form() const
{
    return view<ChangePasswordView>();
}

void ChangePasswordViewMediator::onNext(const QString& currentPassword, const QString& newPassword)
{
    form().showIdleLoader();
    auto& credentials = inject<CredentialsModel>();
    // Both passwords must be in the model before the request is dispatched, because the event
    // itself carries neither.
    credentials.setNewPassword(newPassword);
    credentials.setPassword(currentPassword);
    dispatch(SecurityEvent(SecurityEvent::CHANGE_PASSWORD_REQUEST));
}

void ChangePasswordViewMediator::onSuccess()
{
    form().hideIdleLoader();
    form().clearError();
    form().clearText();
    switchTo(NavigationEvent::TARGET_LOGIN);
}

// The typed text stays in the form, unlike after a success, and the message points to the current
// password.
void ChangePasswordViewMediator::onFail()
{
    form().hideIdleLoader();
    form().showError(text(QStringLiteral("@strings/loginChangePasswordMismatchCurrent")));
}

void ChangePasswordViewMediator::onCancel()
{
    const auto& credentials = inject<CredentialsModel>();
    // Both conditions are needed: a validated user whose password has not expired came here by
    // choice and simply goes back.
    if (credentials.loginValidated() && credentials.passwordExpired())
        dispatch(SecurityEvent(SecurityEvent::LOGOUT_REQUEST));
    else
        dispatch(NavigationEvent(NavigationEvent::GO_BACK));
}
