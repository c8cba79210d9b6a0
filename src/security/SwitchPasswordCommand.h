#pragma once

#include "security/CredentialCommand.h"

// Makes the new password the current one.
class SwitchPasswordCommand : public CredentialCommand
{
protected:
    void run() override;
};
