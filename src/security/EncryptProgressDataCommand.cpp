#include "security/EncryptProgressDataCommand.h"

#include "security/CryptoService.h"
#include "security/KeyType.h"
#include "services/QuorbService.h"
#include "shell/CredentialsModel.h"
#include "shell/Debug.h"
#include "shell/UserDataModel.h"

void EncryptProgressDataCommand::run()
{
    // The live model is the truth at this point, not the progress read at login.
    const QString progress = inject<QuorbService>().progressData();
    const auto sealed = inject<CryptoService>().encrypt(credentials().derivedKey(), progress, KeyType::AES);
    if (!sealed) {
        Debug::error(this, "Error encrypting progressData.");
        finish(false);
        return;
    }
    userData().setEncryptedProgressData(*sealed);
    finish(true);
}
