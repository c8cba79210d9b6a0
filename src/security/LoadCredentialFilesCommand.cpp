#include "security/LoadCredentialFilesCommand.h"

#include "security/CredentialFileName.h"
#include "security/CredentialFileSet.h"
#include "security/CredentialStorage.h"
#include "shell/CredentialsModel.h"

bool LoadCredentialFilesCommand::loadSet(CredentialsModel& model, const CredentialStorage& files,
                                         CredentialStorage::Folder folder)
{
    const QString prefix = model.loginNamePrefix();
    const auto publicKey = files.read(folder, prefix + CredentialsModel::PUBLIC_KEY_NAME);
    const auto privateKey = files.read(folder, prefix + CredentialsModel::PRIVATE_KEY_NAME);
    const auto refreshToken = files.read(folder, prefix + CredentialsModel::REFRESH_TOKEN_NAME);
    if (!publicKey || !privateKey || !refreshToken)
        return false;
    model.setPublicKey(QString::fromUtf8(*publicKey));
    model.setPrivateKey(QString::fromUtf8(*privateKey));
    model.setRefreshToken(QString::fromUtf8(*refreshToken));
    if (const auto timeStamp = files.read(folder, prefix + CredentialsModel::TIMESTAMP_NAME))
        model.setTimeStamp(QString::fromUtf8(*timeStamp));
    return true;
}

void LoadCredentialFilesCommand::run()
{
    if (loadSet(credentials(), storage(), userFolder())) {
        finish(true);
        return;
    }
    // A first registration interrupted before its set was made current.
    const QString prefix = credentials().loginNamePrefix();
    if (fileSet().hasPending(prefix) && loadSet(credentials(), storage(), CredentialStorage::Folder::Staging)) {
        fileSet().usePending(prefix);
        finish(true);
        return;
    }
    finish(false);
}
