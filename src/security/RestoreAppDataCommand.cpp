#include "security/RestoreAppDataCommand.h"

#include "security/CredentialStorage.h"
#include "shell/Debug.h"

void RestoreAppDataCommand::run()
{
    using Folder = CredentialStorage::Folder;
    auto& files = storage();
    if (!files.makeFolder(Folder::Backup)) {
        Debug::error(this, "Error restoring file.");
        finish(false);
        return;
    }
    for (const auto& name : files.userFileNames(Folder::Backup)) {
        const auto bytes = files.read(Folder::Backup, name);
        if (!bytes || !files.write(Folder::Top, name, *bytes)) {
            Debug::error(this, "Error restoring file.");
            finish(false);
            return;
        }
    }
    finish(true);
}
