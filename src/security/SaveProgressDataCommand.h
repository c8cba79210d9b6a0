#pragma once

#include "security/CredentialCommand.h"

// Writes the encrypted progress to the user's "progress" file. Fails when
// there is no progress to write or the file cannot be written, so a lost
// progress is never reported as saved.
class SaveProgressDataCommand : public CredentialCommand
{
protected:
    void run() override;
};
