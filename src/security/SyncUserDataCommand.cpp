#include "security/SyncUserDataCommand.h"

#include "security/AbstractBackendService.h"
#include "security/BackendErrorEvent.h"
#include "security/CredentialStorage.h"
#include "security/OnlineStatus.h"
#include "shell/CredentialsModel.h"
#include "shell/Debug.h"
#include "shell/UserDataModel.h"

namespace {

QString userDataFileName(const CredentialsModel& credentials)
{
    return credentials.loginNamePrefix() + UserDataModel::USER_DATA_FILE_NAME;
}

}

void SyncUserDataCommand::run()
{
    if (!inject<OnlineStatus>().isOnline()) {
        const auto stored = storage().read(userFolder(), userDataFileName(credentials()));
        if (!stored) {
            Debug::error(this, "Missing user data file.");
            finish(false);
            return;
        }
        userData().setEncryptedData(QString::fromUtf8(*stored));
        finish(true);
        return;
    }
    inject<AbstractBackendService>().loadUserData(whileAlive([this](const BackendResponseModel& answer) {
        if (!answer.successful()) {
            dispatch(BackendErrorEvent(BackendErrorEvent::BACKEND_ERROR, answer));
            finish(false);
            return;
        }
        const QString name = userDataFileName(credentials());
        const auto folder = userFolder();
        userData().setEncryptedData(answer.response);
        writeInBackground(folder, name, answer.response.toUtf8(), [this, folder, name](bool written, const QString& error) {
            if (!written) {
                Debug::error(this, "Error writing user data file: " + error);
                finish(false);
                return;
            }
            const auto stored = storage().read(folder, name);
            if (stored)
                userData().setEncryptedData(QString::fromUtf8(*stored));
            finish(stored.has_value());
        });
    }));
}
