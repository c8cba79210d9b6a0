/*
 * Runs both clean-ups in order and finishes successfully whatever they found.
 */
#include "security/RecoverCredentialFilesCommand.h"

#include "security/CredentialFileSet.h"

void RecoverCredentialFilesCommand::run()
{
    storage().removeLeftovers();
    fileSet().recover();
    finish(true);
}
