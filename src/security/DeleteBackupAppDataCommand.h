#pragma once

#include "security/CredentialCommand.h"

// Deletes the "backup" folder with everything in it; fails when there is none.
class DeleteBackupAppDataCommand : public CredentialCommand
{
protected:
    void run() override;
};
