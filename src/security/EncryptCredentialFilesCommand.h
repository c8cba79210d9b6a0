#pragma once

#include "security/CredentialCommand.h"

// Encrypts the private key, refresh token and time stamp in place under the
// derived key. Fails, changing nothing, when one is empty or cannot be
// encrypted.
class EncryptCredentialFilesCommand : public CredentialCommand
{
protected:
    void run() override;
};
