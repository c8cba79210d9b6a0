#include "security/EncryptCredentialFilesCommand.h"

#include "security/CryptoService.h"
#include "security/KeyType.h"
#include "shell/CredentialsModel.h"
#include "shell/Debug.h"

void EncryptCredentialFilesCommand::run()
{
    auto& model = credentials();
    if (model.privateKey().isEmpty() || model.refreshToken().isEmpty() || model.timeStamp().isEmpty()) {
        Debug::error(this, "No private or api key available.");
        finish(false);
        return;
    }
    const auto& crypto = inject<CryptoService>();
    const QString& key = model.derivedKey();
    const auto privateKey = crypto.encrypt(key, model.privateKey(), KeyType::AES);
    const auto refreshToken = crypto.encrypt(key, model.refreshToken(), KeyType::AES);
    const auto timeStamp = crypto.encrypt(key, model.timeStamp(), KeyType::AES);
    if (!privateKey || !refreshToken || !timeStamp) {
        Debug::error(this, "Error encrypting credential files.");
        finish(false);
        return;
    }
    model.setPrivateKey(*privateKey);
    model.setRefreshToken(*refreshToken);
    model.setTimeStamp(*timeStamp);
    finish(true);
}
