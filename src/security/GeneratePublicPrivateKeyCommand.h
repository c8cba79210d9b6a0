#pragma once

#include "platform/ListenerScope.h"
#include "security/CredentialCommand.h"

// Makes a new RSA key pair into `publicKey` and `privateKey`.
class GeneratePublicPrivateKeyCommand : public CredentialCommand
{
protected:
    void run() override;

private:
    // Held only while the module's answer is outstanding.
    ListenerScope _listeners;
};
