#pragma once

#include "security/CredentialCommand.h"

// Copies every user file of the "backup" folder back to the top level after
// a failed password change, stopping at the first failure.
class RestoreAppDataCommand : public CredentialCommand
{
protected:
    void run() override;
};
