#pragma once

#include "security/CredentialCommand.h"

// Copies the user's files into the "backup" folder before a password
// change. Missing files are skipped; a failed copy fails the step.
class BackupAppDataCommand : public CredentialCommand
{
protected:
    void run() override;
};
