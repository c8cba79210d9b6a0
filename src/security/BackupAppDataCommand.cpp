#include "security/BackupAppDataCommand.h"

#include "security/CredentialFileName.h"
#include "security/CredentialStorage.h"
#include "shell/CredentialsModel.h"
#include "shell/Debug.h"

void BackupAppDataCommand::run()
{
    using Folder = CredentialStorage::Folder;
    auto& files = storage();
    // A backup left by an earlier, interrupted change holds files of old
    // keys; restoring them later would overwrite newer ones.
    const bool stale = files.folderExists(Folder::Backup);
    if ((stale && !files.removeBackupFolder()) || !files.makeFolder(Folder::Backup)) {
        Debug::error(this, "Error copying file.");
        finish(false);
        return;
    }
    const QString prefix = credentials().loginNamePrefix();
    for (const auto& part : CredentialFileName::PARTS) {
        const QString name = prefix + part;
        if (!files.exists(Folder::Top, name))
            continue;
        const auto bytes = files.read(Folder::Top, name);
        if (!bytes || !files.write(Folder::Backup, name, *bytes) || !files.exists(Folder::Backup, name)) {
            Debug::error(this, "Error copying file.");
            finish(false);
            return;
        }
    }
    finish(true);
}
