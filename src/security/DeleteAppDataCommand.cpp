#include "security/DeleteAppDataCommand.h"

#include "security/CredentialFileName.h"
#include "security/CredentialFileSet.h"
#include "security/CredentialStorage.h"
#include "shell/CredentialsModel.h"
#include "shell/Debug.h"

void DeleteAppDataCommand::run()
{
    using Folder = CredentialStorage::Folder;
    auto& files = storage();
    const QString prefix = credentials().loginNamePrefix();
    bool noneRemains = true;
    for (const auto& part : CredentialFileName::PARTS) {
        const QString name = prefix + part;
        if (files.exists(Folder::Top, name) && !files.remove(Folder::Top, name))
            Debug::error(this, "Error deleting file " + part + ".");
        noneRemains = noneRemains && !files.exists(Folder::Top, name);
    }
    // A new set of the user's that was never made current goes too.
    if (fileSet().hasPending(prefix) && !files.removeFolder(Folder::Staging))
        noneRemains = false;
    finish(noneRemains);
}
