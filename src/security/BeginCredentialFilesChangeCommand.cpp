#include "security/BeginCredentialFilesChangeCommand.h"

#include "security/CredentialFileSet.h"
#include "shell/CredentialsModel.h"
#include "shell/Debug.h"

void BeginCredentialFilesChangeCommand::run()
{
    if (!fileSet().begin(credentials().loginNamePrefix())) {
        Debug::error(this, "Error preparing the new credential files.");
        finish(false);
        return;
    }
    finish(true);
}
