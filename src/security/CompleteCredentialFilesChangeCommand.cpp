/*
 * Writes the manifest that marks the staged set complete, and fails if no set was begun or the
 * write fails.
 */
#include "security/CompleteCredentialFilesChangeCommand.h"

#include "security/CredentialFileSet.h"
#include "shell/CredentialsModel.h"
#include "shell/Debug.h"

void CompleteCredentialFilesChangeCommand::run()
{
    if (!fileSet().markComplete()) {
        Debug::error(this, "Error completing the new credential files.");
        finish(false);
        return;
    }
    finish(true);
}
