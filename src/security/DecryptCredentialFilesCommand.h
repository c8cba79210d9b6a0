#pragma once

#include "security/CredentialCommand.h"

// Decrypts the private key, refresh token and (when present) time stamp in
// place under the derived key. A text that does not decrypt, as under the key
// of a wrong password, fails the step and changes nothing.
class DecryptCredentialFilesCommand : public CredentialCommand
{
protected:
    void run() override;
};
