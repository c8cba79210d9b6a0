#pragma once

#include "platform/ListenerScope.h"
#include "security/CredentialCommand.h"

// Derives the user's key from the password into `derivedKey`.
class DeriveKeyCommand : public CredentialCommand
{
protected:
    void run() override;

private:
    // Held only while the module's answer is outstanding.
    ListenerScope _listeners;
};
