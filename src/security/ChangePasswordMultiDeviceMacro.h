#pragma once

#include "security/ChangePasswordMacro.h"
#include "security/MultiDeviceKeySteps.h"

// Password change of the multi-device configuration: the credentials are
// downloaded and, under the new key, sent back to the backend instead of
// being saved on the device.
class ChangePasswordMultiDeviceMacro : public MultiDeviceKeySteps<ChangePasswordMacro>
{
protected:
    void addLoadCredentialsStep() override;
};
