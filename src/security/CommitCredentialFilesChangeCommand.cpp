/*
 * Commits the staged set. False can also mean that it is committed but a move failed; recover()
 * then retries.
 */
#include "security/CommitCredentialFilesChangeCommand.h"

#include "security/CredentialFileSet.h"
#include "shell/CredentialsModel.h"
#include "shell/Debug.h"

void CommitCredentialFilesChangeCommand::run()
{
    if (!fileSet().commit()) {
        Debug::error(this, "Error making the new credential files current.");
        finish(false);
        return;
    }
    finish(true);
}
