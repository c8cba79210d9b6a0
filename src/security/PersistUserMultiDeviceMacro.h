#pragma once

#include "security/MultiDeviceKeySteps.h"
#include "security/PersistUserMacro.h"

// Registration of the multi-device configuration: no credential file is
// saved on the device; the encrypted credentials go to the backend.
class PersistUserMultiDeviceMacro : public MultiDeviceKeySteps<PersistUserMacro>
{
};
