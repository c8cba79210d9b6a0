#pragma once

#include "security/CredentialCommand.h"

// With the credentials kept on the backend: counts the user as registered
// without looking at any file.
class LocateCredentialFilesMultiDeviceCommand : public CredentialCommand
{
protected:
    void run() override;
};
