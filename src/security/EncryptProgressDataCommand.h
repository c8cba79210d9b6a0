#pragma once

#include "security/CredentialCommand.h"

// Encrypts the pension service's live progress under the derived key.
class EncryptProgressDataCommand : public CredentialCommand
{
protected:
    void run() override;
};
