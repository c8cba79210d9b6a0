#include "security/CarryReadableProgressCommand.h"

#include "security/CredentialSeal.h"
#include "security/CredentialStorage.h"
#include "shell/CredentialsModel.h"
#include "shell/Debug.h"
#include "shell/UserDataModel.h"

void CarryReadableProgressCommand::run()
{
    const QString name = credentials().loginNamePrefix() + UserDataModel::PROGRESS_DATA_FILE_NAME;
    const auto stored = storage().read(CredentialStorage::Folder::Top, name);
    if (!stored || !seal().open(UserDataModel::PROGRESS_DATA_FILE_NAME, QString::fromUtf8(*stored))) {
        finish(true);
        return;
    }
    if (!storage().write(userFolder(), name, *stored)) {
        Debug::error(this, QStringLiteral("Error keeping the saved progress."));
        finish(false);
        return;
    }
    finish(true);
}
