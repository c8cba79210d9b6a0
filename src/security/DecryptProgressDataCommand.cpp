#include "security/DecryptProgressDataCommand.h"

#include "security/CryptoService.h"
#include "security/KeyType.h"
#include "shell/CredentialsModel.h"
#include "shell/Debug.h"
#include "shell/UserDataModel.h"

void DecryptProgressDataCommand::run()
{
    auto& data = userData();
    if (data.encryptedProgressData().isEmpty()) {
        Debug::info(this, "No progressData to decrypt.");
        finish(true);
        return;
    }
    const auto progress =
        inject<CryptoService>().decrypt(credentials().derivedKey(), data.encryptedProgressData(), KeyType::AES);
    if (!progress) {
        Debug::error(this, "Error decrypting progressData.");
        finish(false);
        return;
    }
    data.setDecryptedProgressData(*progress);
    finish(true);
}
