#include "security/LoadCredentialFilesCommand.h"

#include "security/CredentialStorage.h"
#include "shell/CredentialsModel.h"

void LoadCredentialFilesCommand::run()
{
    auto& model = credentials();
    const QString prefix = model.loginNamePrefix();
    const auto top = CredentialStorage::Folder::Top;
    const auto publicKey = storage().read(top, prefix + CredentialsModel::PUBLIC_KEY_NAME);
    const auto privateKey = storage().read(top, prefix + CredentialsModel::PRIVATE_KEY_NAME);
    const auto refreshToken = storage().read(top, prefix + CredentialsModel::REFRESH_TOKEN_NAME);
    if (!publicKey || !privateKey || !refreshToken) {
        finish(false);
        return;
    }
    model.setPublicKey(QString::fromUtf8(*publicKey));
    model.setPrivateKey(QString::fromUtf8(*privateKey));
    model.setRefreshToken(QString::fromUtf8(*refreshToken));
    if (const auto timeStamp = storage().read(top, prefix + CredentialsModel::TIMESTAMP_NAME))
        model.setTimeStamp(QString::fromUtf8(*timeStamp));
    finish(true);
}
