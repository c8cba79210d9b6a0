#pragma once

#include "security/CredentialCommand.h"

// Ends a session's credentials: every field but the login name and
// `initialized` is wiped, and the crypto module forgets its keys.
class ClearCredentialModelCommand : public CredentialCommand
{
protected:
    void run() override;
};
