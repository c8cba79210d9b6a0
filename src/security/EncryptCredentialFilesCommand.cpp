#include "security/EncryptCredentialFilesCommand.h"

#include "security/CredentialSeal.h"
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
    const CredentialSeal sealer = seal();
    const auto privateKey = sealer.seal(CredentialsModel::PRIVATE_KEY_NAME, model.privateKey());
    const auto refreshToken = sealer.seal(CredentialsModel::REFRESH_TOKEN_NAME, model.refreshToken());
    const auto timeStamp = sealer.seal(CredentialsModel::TIMESTAMP_NAME, model.timeStamp());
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
