#include "security/ChangePasswordMacro.h"

#include "security/BackupAppDataCommand.h"
#include "security/ClearCredentialModelCommand.h"
#include "security/ClearQuorbServiceModelCommand.h"
#include "security/ClearUserDataModelCommand.h"
#include "security/CredentialStorage.h"
#include "security/DecryptCredentialFilesCommand.h"
#include "security/DecryptProgressDataCommand.h"
#include "security/DecryptUserDataCommand.h"
#include "security/DeleteAppDataCommand.h"
#include "security/DeleteBackupAppDataCommand.h"
#include "security/DeriveKeyCommand.h"
#include "security/EncryptCredentialFilesCommand.h"
#include "security/EncryptProgressDataCommand.h"
#include "security/GeneratePublicPrivateKeyCommand.h"
#include "security/GetTimeStampCommand.h"
#include "security/LoadCredentialFilesCommand.h"
#include "security/LoadProgressDataCommand.h"
#include "security/LocateCredentialFilesCommand.h"
#include "security/SaveCredentialFilesCommand.h"
#include "security/SaveProgressDataCommand.h"
#include "security/SendPublicKeyCommand.h"
#include "security/SwitchPasswordCommand.h"
#include "security/SyncUserDataCommand.h"
#include "security/TolerantCommand.h"
#include "shell/CredentialsModel.h"
#include "shell/Debug.h"
#include "shell/SecurityEvent.h"
#include "shell/UserDataModel.h"

void ChangePasswordMacro::prepare()
{
    setAtomic(false);
    _snapshot = SessionSnapshot::take(inject<CredentialsModel>(), inject<UserDataModel>());
    addSteps();
    respondWith(SecurityEvent::CHANGE_PASSWORD_SUCCESS_RESPONSE, SecurityEvent::CHANGE_PASSWORD_FAIL_RESPONSE);
}

void ChangePasswordMacro::addSteps()
{
    addCommand<BackupAppDataCommand>();
    addCommand<DeriveKeyCommand>();
    addCommand<LoadCredentialFilesCommand>();
    addCommand<DecryptCredentialFilesCommand>();
    addCommand<SyncUserDataCommand>();
    addCommand<DecryptUserDataCommand>();
    addCommand<LoadProgressDataCommand>();
    addCommand<DecryptProgressDataCommand>();
    addCommand<SwitchPasswordCommand>();
    addCommand<DeleteAppDataCommand>();
    addCommand<DeriveKeyCommand>();
    addCommand<GeneratePublicPrivateKeyCommand>();
    addCommand<GetTimeStampCommand>();
    addObservedCommand<SendPublicKeyCommand>([this](bool accepted) { newKeysStored(accepted); });
    addCommand<EncryptCredentialFilesCommand>();
    addCommand<SaveCredentialFilesCommand>();
    addCommand<EncryptProgressDataCommand>();
    addCommand<SaveProgressDataCommand>();
    addCommand<ClearCredentialModelCommand>();
    addCommand<ClearUserDataModelCommand>();
    addCommand<ClearQuorbServiceModelCommand>();
    addCommand<TolerantCommand<DeleteBackupAppDataCommand>>();
    addCommand<LocateCredentialFilesCommand>();
}

void ChangePasswordMacro::beforeResponse(bool success)
{
    if (success)
        return;
    if (!_newKeysStored) {
        _snapshot.restore(inject<CredentialsModel>(), inject<UserDataModel>());
        return;
    }
    // The old files were made for keys the backend no longer knows.
    if (!inject<CredentialStorage>().removeBackupFolder())
        Debug::error(this, QStringLiteral("Error removing the backup of the old keys."));
}
