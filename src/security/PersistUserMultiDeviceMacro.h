#pragma once

#include "security/PersistUserMacro.h"

// Registration of the multi-device configuration: nothing is saved on the
// device; the encrypted credentials go to the backend.
class PersistUserMultiDeviceMacro : public PersistUserMacro
{
protected:
    void prepare() override;
};
