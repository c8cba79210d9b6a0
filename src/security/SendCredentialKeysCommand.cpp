#include "security/SendCredentialKeysCommand.h"

#include "security/AbstractBackendService.h"
#include "shell/CredentialsModel.h"
#include "shell/Debug.h"

void SendCredentialKeysCommand::run()
{
    const auto& model = credentials();
    if (model.publicKey().isEmpty() || model.privateKey().isEmpty() || model.refreshToken().isEmpty()) {
        Debug::error(this, "Error sending credential keys.");
        finish(false);
        return;
    }
    inject<AbstractBackendService>().sendPublicKey(
        model.publicKey(), model.privateKey(), model.refreshToken(), model.apiKey(), model.timeStamp(),
        whileAlive([this](const BackendResponseModel& answer) {
            if (!answer.successful())
                Debug::error(this, answer.response);
            finish(answer.successful());
        }));
}
