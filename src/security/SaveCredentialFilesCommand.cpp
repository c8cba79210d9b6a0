/*
 * Checks all texts and seals the public key before the first write, then writes the files one by
 * one into the user's folder. A failed write ends the run with the earlier files already written.
 */
#include "security/SaveCredentialFilesCommand.h"

#include "security/CredentialSeal.h"
#include "security/CredentialStorage.h"
#include "shell/CredentialsModel.h"
#include "shell/Debug.h"

#include <utility>

void SaveCredentialFilesCommand::run()
{
    const auto& model = credentials();
    // The order here is also the order of the writes: public key, private key, refresh token, time
    // stamp.
    const std::pair<QString, QString> texts[] = {
        {CredentialsModel::PUBLIC_KEY_NAME, model.publicKey()},
        {CredentialsModel::PRIVATE_KEY_NAME, model.privateKey()},
        {CredentialsModel::REFRESH_TOKEN_NAME, model.refreshToken()},
        {CredentialsModel::TIMESTAMP_NAME, model.timeStamp()},
    };
    for (const auto& [part, text] : texts) {
        if (text.isEmpty()) {
            Debug::error(this, "No keys to save available.");
            finish(false);
            return;
        }
    }
    // The public key is stored in clear but authenticated under the key, so
    // a replaced file is found at the next login.
    const auto publicFile = seal().sealPublicKey(model.publicKey());
    if (!publicFile) {
        Debug::error(this, "Error authenticating the public key.");
        finish(false);
        return;
    }
    const QString prefix = model.loginNamePrefix();
    for (const auto& [part, text] : texts) {
        QString error;
        // Only the public key's content is swapped for its sealed form; the other texts go out as
        // the model holds them.
        const QString& content = part == CredentialsModel::PUBLIC_KEY_NAME ? *publicFile : text;
        if (!storage().write(userFolder(), prefix + part, content.toUtf8(), &error)) {
            Debug::error(this, "Error writing credential file " + part + ": " + error);
            finish(false);
            return;
        }
    }
    finish(true);
}
