#pragma once

#include "security/CredentialCommand.h"

// Deletes the user's six files. Succeeds when none of them remains.
class DeleteAppDataCommand : public CredentialCommand
{
protected:
    void run() override;
};
