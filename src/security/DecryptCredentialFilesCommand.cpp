#include "security/DecryptCredentialFilesCommand.h"

#include "platform/SecretBytes.h"
#include "security/CryptoService.h"
#include "security/KeyType.h"
#include "shell/CredentialsModel.h"
#include "shell/Debug.h"

void DecryptCredentialFilesCommand::run()
{
    auto& model = credentials();
    const auto& crypto = inject<CryptoService>();
    const QString& key = model.derivedKey();
    auto privateKey = crypto.decrypt(key, model.privateKey(), KeyType::AES);
    auto refreshToken = crypto.decrypt(key, model.refreshToken(), KeyType::AES);
    const bool hasTimeStamp = !model.timeStamp().isEmpty();
    const auto timeStamp = hasTimeStamp ? crypto.decrypt(key, model.timeStamp(), KeyType::AES) : std::optional<QString>(QString());
    if (!privateKey || !refreshToken || !timeStamp) {
        // Authenticated encryption: this is a wrong password (or damaged files).
        Debug::error(this, "Error decrypting credential files.");
        if (privateKey)
            SecretBytes::wipe(*privateKey);
        if (refreshToken)
            SecretBytes::wipe(*refreshToken);
        finish(false);
        return;
    }
    model.setPrivateKey(*privateKey);
    model.setRefreshToken(*refreshToken);
    if (hasTimeStamp)
        model.setTimeStamp(*timeStamp);
    finish(crypto.checkValidity(model.privateKey(), KeyType::RSA_PRIVATE));
}
