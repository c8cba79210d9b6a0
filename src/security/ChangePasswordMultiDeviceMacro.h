#pragma once

#include "security/ChangePasswordMacro.h"

// Password change of the multi-device configuration: the credentials are
// downloaded and, under the new key, sent back to the backend instead of
// being saved on the device.
class ChangePasswordMultiDeviceMacro : public ChangePasswordMacro
{
protected:
    void addLoadCredentialsStep() override;
    void addSaveCredentialsStep() override {}
    void addSendKeysStep(std::function<void(bool accepted)> accepted) override;
    void addLocateStep() override;
};
