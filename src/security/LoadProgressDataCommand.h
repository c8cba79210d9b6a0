#pragma once

#include "security/CredentialCommand.h"

// Reads the user's "progress" file into the encrypted progress, when there
// is one. Always succeeds.
class LoadProgressDataCommand : public CredentialCommand
{
protected:
    void run() override;
};
