#pragma once

#include "security/PersistUserMacro.h"

// Registration of the multi-device configuration: no credential file is
// saved on the device; the encrypted credentials go to the backend.
class PersistUserMultiDeviceMacro : public PersistUserMacro
{
protected:
    void addSaveCredentialsStep() override {}
    void addSendKeysStep(std::function<void(bool accepted)> accepted) override;
    void addLocateStep() override;
};
