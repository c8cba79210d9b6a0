#pragma once

#include "views/mediators/LoginFormMediator.h"

class ChangePasswordView;

// The password change: current and new password into the credentials
// model and the change sequence; success ends the session on the login
// form. Cancel goes back, except on the road of an expired password: there
// the user is logged in already and Cancel logs out, so that no keys or
// record stay in memory.
class ChangePasswordViewMediator : public LoginFormMediator
{
public:
    void onRegister() override;

private:
    ChangePasswordView& form() const;
    void onNext(const QString& currentPassword, const QString& newPassword);
    void onSuccess();
    void onFail();
    void onCancel();
};
