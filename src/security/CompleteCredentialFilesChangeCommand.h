#pragma once

#include "security/CredentialCommand.h"

// Marks the staged file set complete: every file of it is on disk. From
// here a crash keeps it, because the backend may take its public key next.
class CompleteCredentialFilesChangeCommand : public CredentialCommand
{
protected:
    void run() override;
};
