#pragma once

#include "security/CredentialCommand.h"

#include <QString>
#include <optional>

// Decrypts the user record with the private key and the record key inside it;
// the record decrypting to JSON proves the password and sets
// `loginValidated`.
class DecryptUserDataCommand : public CredentialCommand
{
protected:
    void run() override;

private:
    void onDecrypted(std::optional<QString> record);
};
