#pragma once

#include "security/CredentialCommand.h"

// Fetches the user's encrypted record into the user data: from the backend
// when online (storing it as the user's "userdata" file), else from that
// file. A failed fetch goes on the bus as a backend error and fails the step
// without touching the stored file.
class SyncUserDataCommand : public CredentialCommand
{
protected:
    void run() override;
};
