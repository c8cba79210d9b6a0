#pragma once

#include "security/CredentialCommand.h"

// Starts the user's new file set, empty, in the staging folder: from here
// the sequence's saves go there, and the current files stay as they are
// until the new set is committed. Fails when the folder cannot be made.
class BeginCredentialFilesChangeCommand : public CredentialCommand
{
protected:
    void run() override;
};
