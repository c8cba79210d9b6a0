#include "security/LoadProgressDataCommand.h"

#include "security/CredentialStorage.h"
#include "shell/CredentialsModel.h"
#include "shell/Debug.h"
#include "shell/UserDataModel.h"

void LoadProgressDataCommand::run()
{
    const QString name = credentials().loginNamePrefix() + UserDataModel::PROGRESS_DATA_FILE_NAME;
    const auto folder = userFolder();
    if (!storage().exists(folder, name)) {
        Debug::info(this, "Couldn't find progress file for: " + credentials().loginName());
        finish(true);
        return;
    }
    const auto progress = storage().read(folder, name);
    if (!progress) {
        setProgressAside();
        finish(true);
        return;
    }
    userData().setEncryptedProgressData(QString::fromUtf8(*progress));
    finish(true);
}
