#include "security/DeleteUnreadableUserDataCommand.h"

#include "security/CredentialStorage.h"
#include "security/CryptoService.h"
#include "security/KeyType.h"
#include "shell/CredentialsModel.h"
#include "shell/Debug.h"
#include "shell/UserDataModel.h"

void DeleteUnreadableUserDataCommand::run()
{
    const auto folder = CredentialStorage::Folder::Top;
    const QString prefix = credentials().loginNamePrefix();
    QStringList stale{prefix + UserDataModel::USER_DATA_FILE_NAME};
    const QString progress = prefix + UserDataModel::PROGRESS_DATA_FILE_NAME;
    if (const auto stored = storage().read(folder, progress); stored && !isReadable(*stored))
        stale << progress;
    bool removed = true;
    for (const QString& name : stale) {
        if (storage().exists(folder, name) && !storage().remove(folder, name)) {
            Debug::error(this, QStringLiteral("Error deleting a stale user file."));
            removed = false;
        }
    }
    finish(removed);
}

bool DeleteUnreadableUserDataCommand::isReadable(const QByteArray& progress) const
{
    return inject<CryptoService>()
        .decrypt(credentials().derivedKey(), QString::fromUtf8(progress), KeyType::AES)
        .has_value();
}
