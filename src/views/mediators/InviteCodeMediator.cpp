/*
 * Runs a chain of two backend calls for a form with a login name and an invite code. onSubmit asks
 * for availability, onAvailability asks for the token, and onToken stores the refresh token before
 * it switches screens. The loader shown at the start comes down on an unavailable backend and on
 * any token answer. Both callbacks go through whileAlive, so an answer that arrives after the
 * mediator is gone touches no form.
 */
#include "views/mediators/InviteCodeMediator.h"

#include "security/AbstractBackendService.h"
#include "shell/CredentialsModel.h"
#include "shell/Debug.h"
#include "shell/NavigationEvent.h"
#include "views/components/login/InviteCodeForm.h"

#include <QJsonDocument>
#include <QJsonObject>

InviteCodeMediator::InviteCodeMediator(bool keepsInviteCode) : _keepsInviteCode(keepsInviteCode) {}

InviteCodeForm& InviteCodeMediator::form() const
{
    return view<InviteCodeForm>();
}

void InviteCodeMediator::onSubmit(const QString& loginName, const QString& inviteCode)
{
    form().showIdleLoader();
    auto& credentials = inject<CredentialsModel>();
    credentials.setLoginName(loginName);
    // With false the model's API key stays as it was; the code still reaches getToken through the
    // callback's capture.
    if (_keepsInviteCode)
        credentials.setApiKey(inviteCode);
    inject<AbstractBackendService>().checkAvailability(whileAlive(
        [this, loginName, inviteCode](bool available) { onAvailability(available, loginName, inviteCode); }));
}

void InviteCodeMediator::onCancel()
{
    dispatch(NavigationEvent(NavigationEvent::GO_BACK));
}

void InviteCodeMediator::onAvailability(bool available, const QString& loginName, const QString& inviteCode)
{
    if (!available) {
        form().hideIdleLoader();
        showHintAlert(QStringLiteral("@strings/loginNetworkDialogHintText"));
        return;
    }
    inject<AbstractBackendService>().getToken(
        loginName, inviteCode,
        whileAlive([this](const BackendResponseModel& answer) { onToken(answer); }));
}

void InviteCodeMediator::onToken(const BackendResponseModel& answer)
{
    form().hideIdleLoader();
    // A failed answer and one without a token end alike, with the error line and the stored token
    // unchanged.
    const QString refreshToken = answer.successful() ? refreshTokenOf(answer) : QString();
    if (refreshToken.isEmpty()) {
        form().showError(text(QStringLiteral("@strings/loginWrongInviteCodeErrorText")));
        return;
    }
    inject<CredentialsModel>().setRefreshToken(refreshToken);
    form().clearError();
    switchTo(NavigationEvent::TARGET_SET_PASSWORD);
}

QString InviteCodeMediator::refreshTokenOf(const BackendResponseModel& answer) const
{
    // Text that is not a JSON object gives an empty object, and a missing or non-string field an
    // empty string.
    const QJsonDocument body = QJsonDocument::fromJson(answer.response.toUtf8());
    const QString token = body.object().value(AbstractBackendService::JSON_FIELD_REFRESH_TOKEN).toString();
    if (token.isEmpty())
        Debug::warning(this, QStringLiteral("Token answer without a refresh token."));
    return token;
}
