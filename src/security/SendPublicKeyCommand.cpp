#include "security/SendPublicKeyCommand.h"

#include "security/AbstractBackendService.h"
#include "shell/CredentialsModel.h"
#include "shell/Debug.h"

void SendPublicKeyCommand::run()
{
    const QString& publicKey = credentials().publicKey();
    if (publicKey.isEmpty()) {
        Debug::error(this, "No public key available.");
        finish(false);
        return;
    }
    inject<AbstractBackendService>().sendPublicKey(
        publicKey, {}, {}, {}, {},
        whileAlive([this](const BackendResponseModel& answer) { finish(answer.successful()); }));
}
