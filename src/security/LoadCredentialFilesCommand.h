#pragma once

#include "security/CredentialCommand.h"

// Reads the user's "public", "private" and "refreshToken" files (and
// "timestamp" when present) into the credentials. Fails, reading nothing,
// when one of the first three is missing or unreadable.
class LoadCredentialFilesCommand : public CredentialCommand
{
protected:
    void run() override;
};
