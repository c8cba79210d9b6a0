#pragma once

#include "security/CredentialCommand.h"

// Decrypts the user record with the private key and the record key inside it;
// the record decrypting to JSON proves the password and sets
// `loginValidated`.
class DecryptUserDataCommand : public CredentialCommand
{
protected:
    void run() override;
};
