#pragma once

#include "security/CredentialCommand.h"

// Makes the staged file set current once the backend holds its key: one
// atomic step decides, then the files move and the old ones go.
class CommitCredentialFilesChangeCommand : public CredentialCommand
{
protected:
    void run() override;
};
