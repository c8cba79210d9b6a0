#pragma once

#include "security/LocateCredentialFilesMultiDeviceCommand.h"
#include "security/SendCredentialKeysCommand.h"

#include <functional>

// The multi-device form of a NewKeysMacro's differing steps: no credential
// file is saved on the device, the encrypted credentials go to the backend,
// and the users are "located" without looking at any file.
template <class Macro> class MultiDeviceKeySteps : public Macro
{
protected:
    void addSaveCredentialsStep() override {}
    void addSendKeysStep(std::function<void(bool accepted)> accepted) override
    {
        this->template addObservedCommand<SendCredentialKeysCommand>(std::move(accepted));
    }
    void addLocateStep() override { this->template addCommand<LocateCredentialFilesMultiDeviceCommand>(); }
};
