/*
 * Checks how the form mediators turn view events into model changes, backend calls and bus
 * requests, and how they react to the answers. No login, registration or password sequence runs
 * here: the tests send those responses on the bus themselves, after setting the credentials flags
 * that the mediators read. Most checks look at three things, namely the recorded requests, the
 * busy layer of the form and the alerts or input errors. The order of the dispatched events
 * matters, since the same response can mean different things depending on what came before it.
 */
#include "LoginMediatorHarness.h"

#include "security/BackendErrorEvent.h"
#include "shell/SecurityEvent.h"
#include "shell/UserDataModel.h"
#include "shell/components/UIStateButton.h"
#include "views/AuthUserView.h"
#include "views/ChangePasswordView.h"
#include "views/ConfirmIdentityView.h"
#include "views/LoginView.h"
#include "views/SetPasswordView.h"
#include "views/components/login/AuthUserViewEvent.h"
#include "views/components/login/ChangePasswordViewEvent.h"
#include "views/components/login/ConfirmIdentityViewEvent.h"
#include "views/components/login/LoginInputField.h"
#include "views/components/login/LoginViewEvent.h"
#include "views/components/login/SetPasswordViewEvent.h"

#include <QDir>
#include <QFile>

namespace {

using N = NavigationEvent;
using S = SecurityEvent;

// Holds only what mediators send. The responses that the tests dispatch themselves are left out,
// so heardTypes() can be compared with an exact list.
const QStringList RECORDED = {N::SWITCH_VIEW,        N::GO_BACK,          S::CHECK_MAINTENANCE_REQUEST,
                              S::PERSIST_USER_REQUEST, S::CHANGE_PASSWORD_REQUEST, S::LOGOUT_REQUEST};

// --- login ----------------------------------------------------------------

class LoginFlowTest : public LoginMediatorTest
{
protected:
    QStringList recordedTypes() const override { return RECORDED; }
    void SetUp() override
    {
        LoginMediatorTest::SetUp();
        // The root owns the form, so this pointer must not be used once a test has removed it.
        form = showForm(std::make_unique<LoginView>(true));
    }
    void clickLogin(const QString& name = "nwdemo", const QString& password = "Sonnenblume#2024")
    {
        form->dispatchEvent(LoginViewEvent(LoginViewEvent::LOGIN_CLICK, name, password));
    }
    // What the maintenance sequence sends when no notice locks the app.
    void maintenancePasses()
    {
        // The order counts: LOGIN_REQUEST marks the login as under way, so the maintenance answer
        // after it leaves the form blocked. The answer on its own ends the attempt, as
        // LockingNoticeEndsTheAttemptAtTheMaintenanceAnswer shows.
        bus().dispatchEvent(S(S::LOGIN_REQUEST));
        bus().dispatchEvent(S(S::CHECK_MAINTENANCE_RESPONSE));
    }
    void answerLogin(bool success, bool expired = false)
    {
        // The flags go in before the event, because listeners read them during the dispatch. A
        // success event alone is not enough to leave the form.
        credentials().setLoginValidated(success);
        credentials().setPasswordExpired(expired);
        bus().dispatchEvent(S(success ? S::LOGIN_SUCCESS_RESPONSE : S::LOGIN_FAIL_RESPONSE));
    }

    LoginView* form = nullptr;
};

// The fake copies the model's login name at the moment it is asked. Had the mediator stored the
// credentials after the call, the copy would be empty although the model looked right at the end.
TEST_F(LoginFlowTest, CredentialsAreStoredBeforeTheBackendIsAsked)
{
    clickLogin();
    EXPECT_EQ(backend->nameAtAvailability, "nwdemo") << "the proxy picks the backend by the stored name";
    EXPECT_EQ(credentials().password(), "Sonnenblume#2024");
    EXPECT_EQ(heardTypes(), QStringList{S::CHECK_MAINTENANCE_REQUEST});
    EXPECT_TRUE(form->isIdleLoaderShown());
}

TEST_F(LoginFlowTest, FormStaysBlockedUntilTheLoginHasAnswered)
{
    clickLogin();
    maintenancePasses();
    EXPECT_TRUE(form->isIdleLoaderShown()) << "the login still runs";
    clickLogin();
    // A login click makes one backend call, checkAvailability, so the count stays at 1 when the
    // second click is ignored.
    EXPECT_EQ(backend->calls.size(), 1) << "a second click starts no second login";

    // Fills the field so that its clearing shows: without a text beforehand, the hint after the
    // login would prove nothing.
    form->loginNameInput()->setText("nwdemo");
    answerLogin(true);
    EXPECT_FALSE(form->isIdleLoaderShown());
    EXPECT_EQ(switches(), std::vector<quint32>{N::TARGET_DASHBOARD});
    EXPECT_TRUE(form->loginNameInput()->showsHint());
    EXPECT_TRUE(alertMessages().isEmpty());
}

TEST_F(LoginFlowTest, LockingNoticeEndsTheAttemptAtTheMaintenanceAnswer)
{
    clickLogin();
    bus().dispatchEvent(S(S::CHECK_MAINTENANCE_RESPONSE));
    EXPECT_FALSE(form->isIdleLoaderShown());
    clickLogin();
    // One availability check per accepted click: the first made one call, and the second makes two
    // only if the form was released.
    EXPECT_EQ(backend->calls.size(), 2) << "the user may try again";
}

TEST_F(LoginFlowTest, UnreachableBackendWithoutStoredRecordShowsTheNetworkAlert)
{
    backend->available = false;
    clickLogin();
    EXPECT_FALSE(form->isIdleLoaderShown());
    // Nothing recorded means that the attempt stopped before the maintenance check. The name is
    // stored all the same, since that happens before the backend is asked.
    EXPECT_TRUE(heardTypes().isEmpty());
    EXPECT_EQ(alertMessages(), QStringList{brandText("@strings/loginNetworkDialogHintText")});
    EXPECT_EQ(alertTitles(), QStringList{"Hinweis"});
    EXPECT_EQ(credentials().loginName(), "nwdemo");
}

TEST_F(LoginFlowTest, UnreachableBackendWithStoredRecordLogsInOffline)
{
    // The user's prefix plus the record's file name form the path. The file is left empty, so its
    // mere presence decides that the user may go on offline.
    QFile record(storage.filePath(CredentialsModel::prefixFor("nwdemo") + UserDataModel::USER_DATA_FILE_NAME));
    ASSERT_TRUE(record.open(QIODevice::WriteOnly));
    record.close();
    backend->available = false;
    clickLogin();
    // With a record the road is the same as online: the maintenance request follows even though
    // the backend answered false.
    EXPECT_EQ(heardTypes(), QStringList{S::CHECK_MAINTENANCE_REQUEST});
    EXPECT_TRUE(alertMessages().isEmpty());
}

TEST_F(LoginFlowTest, FailedLoginMarksTheInputs)
{
    clickLogin();
    maintenancePasses();
    answerLogin(false);
    EXPECT_FALSE(form->isIdleLoaderShown());
    EXPECT_EQ(form->passwordInput()->errorText(), "Falscher Benutzername oder Passwort.");
    EXPECT_FALSE(form->loginNameInput()->isValid());
    EXPECT_TRUE(switches().empty());
}

TEST_F(LoginFlowTest, PendingEncryptionExplainsTheFailureOfThatAttemptOnly)
{
    clickLogin();
    maintenancePasses();
    // Arrives before the failure answer and changes how that answer is explained: an alert appears
    // and the password input gets no error text.
    bus().dispatchEvent(BackendErrorEvent(BackendErrorEvent::PENDING_ENCRYPTION));
    answerLogin(false);
    EXPECT_EQ(alertMessages(), QStringList{brandText("@strings/pendingEncryptionDialogHintText")});
    EXPECT_TRUE(form->passwordInput()->errorText().isEmpty());
    // Without this the first alert would still be open and the check for an empty list below would
    // fail.
    closeAllDialogs();

    clickLogin("nwdemo", "Falsch#Passwort1");
    maintenancePasses();
    answerLogin(false);
    EXPECT_TRUE(alertMessages().isEmpty()) << "the flag is cleared at every click";
    EXPECT_EQ(form->passwordInput()->errorText(), "Falscher Benutzername oder Passwort.");
}

TEST_F(LoginFlowTest, ExpiredPasswordLeadsToTheChangeFormAndThenTheAlert)
{
    clickLogin();
    maintenancePasses();
    // Validated and expired together: the login counts as a success, but the target is the change
    // form and not the dashboard.
    answerLogin(true, true);
    EXPECT_EQ(switches(), std::vector<quint32>{N::TARGET_CHANGE_PASSWORD});
    EXPECT_EQ(alertMessages(), QStringList{brandText("@strings/expiredPasswordError")});
}

TEST_F(LoginFlowTest, SuccessWithoutValidatedLoginGoesNowhere)
{
    clickLogin();
    maintenancePasses();
    // Leaves the validated flag false, so the success event that follows contradicts the model.
    // The mediator goes by the model and requests no switch.
    answerLogin(false);
    bus().dispatchEvent(S(S::LOGIN_SUCCESS_RESPONSE));
    EXPECT_TRUE(switches().empty());
}

TEST_F(LoginFlowTest, ForgottenPasswordIsConfirmedFirst)
{
    form->dispatchEvent(LoginViewEvent(LoginViewEvent::FORGOT_PASSWORD_CLICK));
    QList<ConfirmWindow*> confirms = openDialogs<ConfirmWindow>();
    ASSERT_EQ(confirms.size(), 1);
    EXPECT_EQ(confirms[0]->messageField()->text(), brandText("@strings/forgotPasswordDialogHintText"));
    EXPECT_EQ(confirms[0]->okButton()->text(), "Neu registrieren");
    EXPECT_EQ(confirms[0]->cancelButton()->text(), "Abbrechen");
    // Cancelling also has to close the window, because the second round again expects exactly one
    // open confirmation.
    click(*confirms[0]->cancelButton());
    EXPECT_TRUE(switches().empty());

    form->dispatchEvent(LoginViewEvent(LoginViewEvent::FORGOT_PASSWORD_CLICK));
    confirms = openDialogs<ConfirmWindow>();
    ASSERT_EQ(confirms.size(), 1);
    click(*confirms[0]->okButton());
    EXPECT_EQ(switches(), std::vector<quint32>{N::TARGET_CONFIRM_IDENTITY});
}

TEST_F(LoginFlowTest, AnswerAfterTheFormHasLeftIsNotHeard)
{
    backend->holdAnswers = true;
    clickLogin();
    // Removing the form ends the mediator's interest, but the fake still holds the callback.
    // Calling it with true would normally lead to a maintenance request, so an empty record shows
    // that the late answer was dropped.
    appRoot->removeChild(form);
    backend->heldAvailability.front()(true);
    EXPECT_TRUE(heardTypes().isEmpty());
}

// --- invite code ------------------------------------------------------------

class InviteCodeFlowTest : public LoginMediatorTest
{
protected:
    QStringList recordedTypes() const override { return RECORDED; }
};

TEST_F(InviteCodeFlowTest, RegistrationKeepsTheTokenAndGoesOnToThePassword)
{
    auto* form = showForm(std::make_unique<AuthUserView>(true));
    // The fake answers both calls at once, so the availability check, the token request and the
    // switch are all done when this dispatch returns.
    form->dispatchEvent(AuthUserViewEvent(AuthUserViewEvent::AUTH_USER_CLICK, "nwdemo", "NwDemo-815"));
    EXPECT_EQ(backend->calls, (QStringList{"checkAvailability", "getToken"}));
    EXPECT_EQ(backend->tokenUser, "nwdemo");
    EXPECT_EQ(backend->tokenPassword, "NwDemo-815");
    EXPECT_EQ(credentials().loginName(), "nwdemo");
    // The invite code serves twice: as the password of the token request and as the API key kept
    // in the model.
    EXPECT_EQ(credentials().apiKey(), "NwDemo-815");
    EXPECT_EQ(credentials().refreshToken(), "rt-1");
    EXPECT_EQ(switches(), std::vector<quint32>{N::TARGET_SET_PASSWORD});
    EXPECT_FALSE(form->isIdleLoaderShown());
}

TEST_F(InviteCodeFlowTest, RefusedOrUnreadableTokenMarksTheInputs)
{
    // Two ways to fail: status 401 with an empty text, and status 200 with "<html>", which is no
    // JSON and so yields no token. A good status alone must not pass. One form serves both rounds,
    // so the first failure must also leave it usable.
    auto* form = showForm(std::make_unique<AuthUserView>(true));
    for (const BackendResponseModel& answer :
         {BackendResponseModel(QString(), QString(), 401), BackendResponseModel(QString(), "<html>", 200)}) {
        backend->token = answer;
        form->dispatchEvent(AuthUserViewEvent(AuthUserViewEvent::AUTH_USER_CLICK, "nwdemo", "falsch"));
        EXPECT_EQ(form->inviteCodeInput()->errorText(), "Falscher Benutzername oder Einladungscode.") << answer.code;
        EXPECT_FALSE(form->loginNameInput()->isValid());
        EXPECT_TRUE(switches().empty());
        EXPECT_TRUE(credentials().refreshToken().isEmpty());
    }
}

TEST_F(InviteCodeFlowTest, BusyLayerStaysUpUntilTheTokenAnswer)
{
    backend->holdAnswers = true;
    auto* form = showForm(std::make_unique<AuthUserView>(true));
    form->dispatchEvent(AuthUserViewEvent(AuthUserViewEvent::AUTH_USER_CLICK, "nwdemo", "NwDemo-815"));
    EXPECT_TRUE(form->isIdleLoaderShown());
    // Releasing the first answer starts the token request, whose callback is then held in turn.
    // The layer must therefore span both calls and not drop between them.
    backend->heldAvailability.front()(true);
    EXPECT_TRUE(form->isIdleLoaderShown());
    backend->heldToken.front()(backend->token);
    EXPECT_FALSE(form->isIdleLoaderShown());
}

TEST_F(InviteCodeFlowTest, FirstRunWithoutNetworkKeepsTheEntriesAndWritesNothing)
{
    backend->available = false;
    auto* form = showForm(std::make_unique<AuthUserView>(true));
    form->dispatchEvent(AuthUserViewEvent(AuthUserViewEvent::AUTH_USER_CLICK, "nwdemo", "NwDemo-815"));
    EXPECT_EQ(alertMessages(), QStringList{brandText("@strings/loginNetworkDialogHintText")});
    // The token is not requested once the availability check has failed.
    EXPECT_EQ(backend->calls, QStringList{"checkAvailability"});
    EXPECT_EQ(credentials().apiKey(), "NwDemo-815");
    EXPECT_FALSE(form->isIdleLoaderShown());
    // The entries live on in the model only. A file left here could make a later start look like
    // that of a known user.
    EXPECT_TRUE(QDir(storage.path()).isEmpty());
}

TEST_F(InviteCodeFlowTest, ForgottenPasswordKeepsNoInviteCodeAndCanGoBack)
{
    auto* form = showForm(std::make_unique<ConfirmIdentityView>(true));
    form->dispatchEvent(
        ConfirmIdentityViewEvent(ConfirmIdentityViewEvent::CONFIRM_IDENTITY_CLICK, "nwdemo", "NwDemo-815"));
    // Unlike the registration form, this one hands the code to the token request but leaves the
    // API key in the model empty.
    EXPECT_TRUE(credentials().apiKey().isEmpty());
    EXPECT_EQ(backend->tokenPassword, "NwDemo-815");
    EXPECT_EQ(switches(), std::vector<quint32>{N::TARGET_SET_PASSWORD});
    // The switch request is already on record, so only the last entry is compared.
    form->dispatchEvent(ConfirmIdentityViewEvent(ConfirmIdentityViewEvent::CANCEL_CLICK));
    EXPECT_EQ(heardTypes().last(), N::GO_BACK);
}

// --- passwords --------------------------------------------------------------

class PasswordFlowTest : public LoginMediatorTest
{
protected:
    QStringList recordedTypes() const override { return RECORDED; }
};

TEST_F(PasswordFlowTest, SetPasswordStartsTheRegistrationUnderTheBusyLayer)
{
    auto* form = showForm(std::make_unique<SetPasswordView>(true));
    bool busyAtRequest = false;
    // Declared after the variables its listener captures, so it is destroyed before them.
    ListenerScope listeners;
    // Answers inside the request, so the failure arrives while the mediator is still dispatching.
    // The layer must go up before the request is sent; raised afterwards, it would stay up because
    // its answer has already passed.
    listeners.listen(bus(), S::PERSIST_USER_REQUEST, [&](const Event&) {
        busyAtRequest = form->isIdleLoaderShown();
        EXPECT_EQ(credentials().password(), "Sonnenblume#2024");
        // A sequence that fails before it returns.
        bus().dispatchEvent(S(S::PERSIST_USER_FAIL_RESPONSE));
    });
    form->dispatchEvent(SetPasswordViewEvent(SetPasswordViewEvent::NEXT_CLICK, "Sonnenblume#2024"));
    EXPECT_TRUE(busyAtRequest);
    EXPECT_FALSE(form->isIdleLoaderShown()) << "an answer before the request returned hides it too";
    EXPECT_TRUE(switches().empty());
}

TEST_F(PasswordFlowTest, ChangeSucceedsOnTheLoginForm)
{
    auto* form = showForm(std::make_unique<ChangePasswordView>(true));
    // The event carries the passwords itself. This text is there only so that the clearing of the
    // field can be seen later.
    form->newPasswordInput()->setText("Kastanienbaum!77");
    form->dispatchEvent(
        ChangePasswordViewEvent(ChangePasswordViewEvent::NEXT_CLICK, "Sonnenblume#2024", "Kastanienbaum!77"));
    EXPECT_TRUE(form->isIdleLoaderShown());
    // The old password stays in place while the new one waits in a field of its own, so the
    // request has both to work with.
    EXPECT_EQ(credentials().password(), "Sonnenblume#2024");
    EXPECT_EQ(credentials().newPassword(), "Kastanienbaum!77");
    EXPECT_EQ(heardTypes(), QStringList{S::CHANGE_PASSWORD_REQUEST});
    bus().dispatchEvent(S(S::CHANGE_PASSWORD_SUCCESS_RESPONSE));
    EXPECT_FALSE(form->isIdleLoaderShown());
    EXPECT_TRUE(form->newPasswordInput()->showsHint());
    EXPECT_EQ(switches(), std::vector<quint32>{N::TARGET_LOGIN});
}

TEST_F(PasswordFlowTest, FailedChangeMarksTheCurrentPassword)
{
    auto* form = showForm(std::make_unique<ChangePasswordView>(true));
    form->dispatchEvent(ChangePasswordViewEvent(ChangePasswordViewEvent::NEXT_CLICK, "falsch", "Kastanienbaum!77"));
    bus().dispatchEvent(S(S::CHANGE_PASSWORD_FAIL_RESPONSE));
    EXPECT_FALSE(form->isIdleLoaderShown());
    // The error lands on the current password and the form stays open, so the user can correct it.
    EXPECT_FALSE(form->currentPasswordInput()->isValid());
    EXPECT_EQ(alertMessages(), QStringList{"Das aktuelle Passwort ist nicht korrekt."});
    EXPECT_TRUE(switches().empty());
}

TEST_F(PasswordFlowTest, CancelGoesBackButLogsOutOnTheExpiredRoad)
{
    auto* form = showForm(std::make_unique<ChangePasswordView>(true));
    credentials().setLoginValidated(true);
    form->dispatchEvent(ChangePasswordViewEvent(ChangePasswordViewEvent::CANCEL_CLICK));
    EXPECT_EQ(heardTypes(), QStringList{N::GO_BACK}) << "from the menu";

    // Drops the first GO_BACK, so that the second list holds only what the second cancel sent. The
    // login is validated in both rounds; the expired flag alone makes the difference.
    heard.clear();
    credentials().setPasswordExpired(true);
    form->dispatchEvent(ChangePasswordViewEvent(ChangePasswordViewEvent::CANCEL_CLICK));
    EXPECT_EQ(heardTypes(), QStringList{S::LOGOUT_REQUEST}) << "no keys or record stay in memory";
}

} // namespace
