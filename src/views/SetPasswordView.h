#pragma once

#include "shell/DeviceUtil.h"
#include "views/components/login/PasswordForm.h"

// The set-password form that ends the registration and the
// forgotten-password road: the new password and its confirmation.
class SetPasswordView final : public PasswordForm
{
    Q_OBJECT

public:
    explicit SetPasswordView(bool smartphone = DeviceUtil::isSmartphone());

protected:
    void sendNext(const QString& currentPassword, const QString& newPassword) override;
};
