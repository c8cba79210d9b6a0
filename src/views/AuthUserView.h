#pragma once

#include "shell/DeviceUtil.h"
#include "views/components/login/InviteCodeForm.h"

// The registration form of a first start: login name and invite code. With
// several devices per user it can be cancelled.
class AuthUserView final : public InviteCodeForm
{
    Q_OBJECT

public:
    explicit AuthUserView(bool smartphone = DeviceUtil::isSmartphone(), bool multiDevice = false);

    bool isMultiDevice() const { return _multiDevice; }

protected:
    void sendNext(const QString& loginName, const QString& inviteCode) override;
    void sendCancel() override;

private:
    bool _multiDevice;
};
