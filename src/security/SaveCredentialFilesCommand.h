#pragma once

#include "security/CredentialCommand.h"

// Writes the public key and the encrypted private key, refresh token and
// time stamp to the user's four credential files. Fails, writing nothing,
// when one is empty, and fails when a file cannot be written.
class SaveCredentialFilesCommand : public CredentialCommand
{
protected:
    void run() override;
};
