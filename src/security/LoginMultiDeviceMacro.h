#pragma once

#include "security/LoginMacro.h"

// Login of the multi-device configuration: the credentials come from the
// backend instead of the device's files.
class LoginMultiDeviceMacro : public LoginMacro
{
protected:
    void addLoadCredentialsStep() override;
};
