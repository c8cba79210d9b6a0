/*
 * Copies the current user's backed-up files over the top-level ones, one at a time. A failure ends
 * the run without undoing the copies already made; a backup with no matching file counts as
 * success.
 */
#include "security/RestoreAppDataCommand.h"

#include "security/CredentialFileName.h"
#include "security/CredentialStorage.h"
#include "shell/CredentialsModel.h"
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
    // Only the current user's files: a backup never speaks for anyone else.
    const QString prefix = credentials().loginNamePrefix();
    for (const auto& name : files.userFileNames(Folder::Backup)) {
        // Names that do not parse, or that carry another user's prefix, are skipped without
        // failing the step.
        const auto parsed = CredentialFileName::parse(name);
        if (!parsed || parsed->prefix != prefix)
            continue;
        const auto bytes = files.read(Folder::Backup, name);
        if (!bytes || !files.write(Folder::Top, name, *bytes)) {
            Debug::error(this, "Error restoring file.");
            finish(false);
            return;
        }
    }
    finish(true);
}
