#pragma once

#include "shell/DeviceUtil.h"
#include "views/components/login/PasswordForm.h"

// The change-password form: the current password, the new one and its
// confirmation, and Cancel.
class ChangePasswordView final : public PasswordForm
{
    Q_OBJECT

public:
    explicit ChangePasswordView(bool smartphone = DeviceUtil::isSmartphone());

    // The current-password input invalid, and the text as an alert.
    void showError(const QString& text);
    void clearError();

protected:
    void sendNext(const QString& currentPassword, const QString& newPassword) override;
    void sendCancel() override;
};
