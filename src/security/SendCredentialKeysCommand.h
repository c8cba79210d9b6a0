#pragma once

#include "security/CredentialCommand.h"

// With the credentials kept on the backend: sends the public key with the
// encrypted private key, refresh token and time stamp and the invite code.
class SendCredentialKeysCommand : public CredentialCommand
{
protected:
    void run() override;
};
