#include "security/SaveCredentialFilesCommand.h"

#include "security/CredentialStorage.h"
#include "shell/CredentialsModel.h"
#include "shell/Debug.h"

#include <utility>

void SaveCredentialFilesCommand::run()
{
    const auto& model = credentials();
    const std::pair<QString, QString> files[] = {
        {CredentialsModel::PUBLIC_KEY_NAME, model.publicKey()},
        {CredentialsModel::PRIVATE_KEY_NAME, model.privateKey()},
        {CredentialsModel::REFRESH_TOKEN_NAME, model.refreshToken()},
        {CredentialsModel::TIMESTAMP_NAME, model.timeStamp()},
    };
    for (const auto& [part, text] : files) {
        if (text.isEmpty()) {
            Debug::error(this, "No keys to save available.");
            finish(false);
            return;
        }
    }
    const QString prefix = model.loginNamePrefix();
    for (const auto& [part, text] : files) {
        QString error;
        if (!storage().write(CredentialStorage::Folder::Top, prefix + part, text.toUtf8(), &error)) {
            Debug::error(this, "Error writing credential file " + part + ": " + error);
            finish(false);
            return;
        }
    }
    finish(true);
}
