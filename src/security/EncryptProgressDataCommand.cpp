#include "security/EncryptProgressDataCommand.h"

#include "security/CredentialSeal.h"
#include "services/QuorbService.h"
#include "shell/CredentialsModel.h"
#include "shell/Debug.h"
#include "shell/UserDataModel.h"

void EncryptProgressDataCommand::run()
{
    // Without a proven session the pension service holds no user's progress:
    // saving it would put defaults over the user's file.
    if (!credentials().loginValidated() || credentials().derivedKey().isEmpty()) {
        Debug::error(this, "No login session; progressData not encrypted.");
        finish(false);
        return;
    }
    // A record that could not be set up leaves the service empty: its
    // progress would be the defaults.
    if (!inject<QuorbService>().isSetUp()) {
        Debug::error(this, "No pension model set up; progressData not encrypted.");
        finish(false);
        return;
    }
    // The live model is the truth at this point, not the progress read at login.
    const QString progress = inject<QuorbService>().progressData();
    const auto sealed = seal().seal(UserDataModel::PROGRESS_DATA_FILE_NAME, progress);
    if (!sealed) {
        Debug::error(this, "Error encrypting progressData.");
        finish(false);
        return;
    }
    userData().setEncryptedProgressData(*sealed);
    finish(true);
}
