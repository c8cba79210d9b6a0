#include "security/LocateCredentialFilesCommand.h"

#include "security/CredentialFileName.h"
#include "security/CredentialStorage.h"
#include "shell/CredentialsModel.h"

#include <QHash>
#include <utility>

void LocateCredentialFilesCommand::run()
{
    QHash<QString, int> counts;
    for (const auto& name : storage().userFileNames(CredentialStorage::Folder::Top)) {
        const auto parsed = CredentialFileName::parse(name);
        if (CredentialFileName::REGISTRATION_PARTS.contains(parsed->part))
            ++counts[parsed->prefix];
    }
    bool initialized = false;
    for (const int count : std::as_const(counts))
        initialized = initialized || count == CredentialFileName::REGISTRATION_PARTS.size();
    credentials().setInitialized(initialized);
    finish(true);
}
