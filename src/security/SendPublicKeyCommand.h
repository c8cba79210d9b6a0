#pragma once

#include "security/CredentialCommand.h"

// Sends only the public key to the backend.
class SendPublicKeyCommand : public CredentialCommand
{
protected:
    void run() override;
};
