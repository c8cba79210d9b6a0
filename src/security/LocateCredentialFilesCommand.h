#pragma once

#include "security/CredentialCommand.h"

// Sets `initialized` when the storage directory holds the "public",
// "private" and "refreshToken" files of some user. Always succeeds.
class LocateCredentialFilesCommand : public CredentialCommand
{
protected:
    void run() override;
};
