#pragma once

#include "security/CredentialCommand.h"

class CryptoService;

// Ends a session's credentials: every field but the login name and
// `initialized` is wiped, and the crypto module forgets its keys.
class ClearCredentialModelCommand : public CredentialCommand
{
public:
    static void clear(CredentialsModel& model, CryptoService& crypto);

protected:
    void run() override;
};
