#pragma once

#include "security/CredentialCommand.h"

// Decrypts the stored progress under the derived key, when there is one. A
// progress that does not decrypt fails the step and changes nothing.
class DecryptProgressDataCommand : public CredentialCommand
{
protected:
    void run() override;
};
