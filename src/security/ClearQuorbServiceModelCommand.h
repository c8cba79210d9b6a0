#pragma once

#include "security/CredentialCommand.h"

// Puts the pension service back into its empty state.
class ClearQuorbServiceModelCommand : public CredentialCommand
{
protected:
    void run() override;
};
