#pragma once

#include "security/SessionMacro.h"

// Login of the multi-device configuration: the credentials come from the
// backend instead of the device's files.
class LoginMultiDeviceMacro : public SessionMacro
{
protected:
    void prepare() override;
};
