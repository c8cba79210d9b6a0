#pragma once

#include "shell/DeviceUtil.h"
#include "views/components/login/InviteCodeForm.h"

// The forgotten-password form: login name and invite code, as on the first
// start, and a way back.
class ConfirmIdentityView final : public InviteCodeForm
{
    Q_OBJECT

public:
    explicit ConfirmIdentityView(bool smartphone = DeviceUtil::isSmartphone());

protected:
    void sendNext(const QString& loginName, const QString& inviteCode) override;
    void sendCancel() override;
};
