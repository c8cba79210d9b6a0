#pragma once

#include "security/CredentialCommand.h"

// At boot, before the credential files are looked for: removes what
// writes killed half-way left, makes the folders owner-only, and finishes
// or rolls back an interrupted change of a user's file set. Always succeeds.
class RecoverCredentialFilesCommand : public CredentialCommand
{
protected:
    void run() override;
};
