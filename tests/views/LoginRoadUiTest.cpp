// The login road of a new user through the real app's window.
#include "support/AppWindowFixture.h"

#include "shell/CredentialsModel.h"
#include "shell/components/ValidationIndicator.h"
#include "views/ChangePasswordView.h"

namespace {

using N = NavigationEvent;

// Lowered, this becomes "sonnenblume#2024": still 16 characters with digits and a "#", but without
// a capital, so it breaks just that rule.
const QString FIRST_PASSWORD = QStringLiteral("Sonnenblume#2024");
const QString NEW_PASSWORD = QStringLiteral("Kastanienbaum!77");

using LoginRoadUiTest = AppWindowFixture;

// One continuous walk: registration, login, logout, a failed and a good login, a password change
// and a login with the new password. Each step builds on the state left by the one before, so
// steps cannot be reordered or run alone. Screen changes use ASSERT, because the code after them
// needs the new screen.
TEST_F(LoginRoadUiTest, NewUserRegistersLogsInAndChangesThePassword)
{
    // First start: no credential files, so the invite code is asked for.
    ASSERT_TRUE(waitForScreen(N::TARGET_AUTH_USER));
    auto& invite = screen<AuthUserView>(N::TARGET_AUTH_USER);
    fillIn(*invite.loginNameInput(), "nwdemo");
    // The name alone is not enough; Next opens only when both inputs are filled.
    EXPECT_FALSE(invite.nextButton()->enabled());
    fillIn(*invite.inviteCodeInput(), app->context().injector().get<BackendSettings>().demoInviteCode);
    ASSERT_TRUE(invite.nextButton()->enabled());
    tap(*invite.nextButton());
    ASSERT_TRUE(waitForScreen(N::TARGET_SET_PASSWORD));

    // A password without an upper-case letter, then a good one.
    auto& setPassword = screen<SetPasswordView>(N::TARGET_SET_PASSWORD);
    fillIn(*setPassword.newPasswordInput(), FIRST_PASSWORD.toLower());
    fillIn(*setPassword.confirmationInput(), FIRST_PASSWORD.toLower());
    EXPECT_FALSE(setPassword.nextButton()->enabled());
    const ValidationIndicator& rules = *setPassword.ruleIndicator();
    // Row 3 is the rule this text breaks, row 4 one that it keeps. Building a QColor from a QRgb
    // ignores the alpha part, so opaque colours are compared.
    EXPECT_EQ(rules.row(3)->tint(), QColor(QRgb(rules.invalidColor())));
    EXPECT_EQ(rules.row(4)->tint(), QColor(QRgb(rules.validColor())));
    tap(*setPassword.nextButton());
    // Gives a wrongly accepted tap time to show its effect before the screen is checked.
    runFor(200);
    EXPECT_EQ(shown(), qint32(N::TARGET_SET_PASSWORD)) << "a disabled Next does nothing";
    fillIn(*setPassword.newPasswordInput(), FIRST_PASSWORD);
    fillIn(*setPassword.confirmationInput(), FIRST_PASSWORD);
    ASSERT_TRUE(setPassword.nextButton()->enabled());
    tap(*setPassword.nextButton());
    // Checked right after the tap, while the registration is still running.
    EXPECT_TRUE(setPassword.isIdleLoaderShown());
    // The registration ends on the login form.
    ASSERT_TRUE(waitForScreen(N::TARGET_LOGIN));
    EXPECT_TRUE(app->context().injector().get<CredentialsModel>().initialized());

    ASSERT_TRUE(waitForTheNextSecond());
    login(FIRST_PASSWORD);
    ASSERT_TRUE(waitForScreen(N::TARGET_DASHBOARD));
    runFor(500);
    chooseFromMenu("Ausloggen");
    ASSERT_TRUE(waitForScreen(N::TARGET_LOGIN));

    // A wrong password, submitted with Enter, then the right one.
    auto& loginForm = screen<LoginView>(N::TARGET_LOGIN);
    fillIn(*loginForm.loginNameInput(), "nwdemo");
    fillIn(*loginForm.passwordInput(), "Falsch#Passwort1");
    key(Qt::Key_Return);
    // The answer does not come within the key press, so the app runs until the error text appears.
    // The checks after it rely on that wait.
    ASSERT_TRUE(runUntil([&] { return !loginForm.passwordInput()->errorText().isEmpty(); }));
    EXPECT_EQ(loginForm.passwordInput()->errorText(), "Falscher Benutzername oder Passwort.");
    EXPECT_FALSE(loginForm.isIdleLoaderShown());
    EXPECT_EQ(shown(), qint32(N::TARGET_LOGIN));
    // Only the password is entered again: the name must have survived the failed attempt for this
    // login to succeed.
    fillIn(*loginForm.passwordInput(), FIRST_PASSWORD);
    tap(*loginForm.loginButton());
    ASSERT_TRUE(waitForScreen(N::TARGET_DASHBOARD));
    // The form object outlives its time on screen, so the old reference can still show that the
    // error was removed.
    EXPECT_TRUE(loginForm.passwordInput()->errorText().isEmpty());
    runFor(500);

    // The password change from the menu ends on the login form.
    chooseFromMenu("Passwort ändern");
    ASSERT_TRUE(waitForScreen(N::TARGET_CHANGE_PASSWORD));
    auto& change = screen<ChangePasswordView>(N::TARGET_CHANGE_PASSWORD);
    fillIn(*change.currentPasswordInput(), FIRST_PASSWORD);
    fillIn(*change.newPasswordInput(), NEW_PASSWORD);
    fillIn(*change.confirmationInput(), NEW_PASSWORD);
    tap(*change.nextButton());
    ASSERT_TRUE(waitForScreen(N::TARGET_LOGIN));
    EXPECT_FALSE(alerts().contains("Das aktuelle Passwort ist nicht korrekt."));
    EXPECT_TRUE(change.currentPasswordInput()->showsHint()) << "the form was cleared";

    ASSERT_TRUE(waitForTheNextSecond());
    // Only this login proves that the change took effect; reaching the login form merely shows
    // that the change was reported as done.
    login(NEW_PASSWORD);
    ASSERT_TRUE(waitForScreen(N::TARGET_DASHBOARD));
    // Checked last to cover the whole walk; on a failure the collected messages are printed in one
    // line.
    EXPECT_TRUE(errors.isEmpty()) << errors.join(" | ").toStdString();
}

} // namespace
