#pragma once

#include "views/mediators/LoginFormMediator.h"

class LoginView;
class LoginViewEvent;

// Carries a login from the form to the session: the credentials into the
// model, the availability and maintenance checks, the login sequence, and
// its answer to the dashboard, the change-password form (expired password),
// an error line or an alert. The form stays covered from the click until
// the login has answered (or the maintenance check ended without one), so
// a second click cannot start a second login.
class LoginViewMediator : public LoginFormMediator
{
public:
    void onRegister() override;

private:
    LoginView& form() const;
    void onLoginClick(const LoginViewEvent& event);
    void onAvailability(bool available);
    void onMaintenanceResponse();
    void onLoginSuccess();
    void onLoginFail();
    void onForgotPassword();
    void endRequest();
    bool hasStoredRecord() const;

    bool _pendingEncryption = false;
    // The password was right but the files on the device are damaged.
    bool _storedDataUnreadable = false;
    bool _busy = false;
    bool _loginRequested = false;
};
