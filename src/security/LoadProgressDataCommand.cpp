#include "security/LoadProgressDataCommand.h"

#include "security/CredentialStorage.h"
#include "shell/CredentialsModel.h"
#include "shell/Debug.h"
#include "shell/UserDataModel.h"

void LoadProgressDataCommand::run()
{
    const auto& model = credentials();
    const auto progress = storage().read(CredentialStorage::Folder::Top,
                                         model.loginNamePrefix() + UserDataModel::PROGRESS_DATA_FILE_NAME);
    if (progress)
        userData().setEncryptedProgressData(QString::fromUtf8(*progress));
    else
        Debug::info(this, "No progress file for this user");
    finish(true);
}
