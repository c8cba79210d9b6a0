#include "security/ChangePasswordMacro.h"

#include "security/BackupAppDataCommand.h"
#include "security/BeginCredentialFilesChangeCommand.h"
#include "security/ClearCredentialModelCommand.h"
#include "security/ClearQuorbServiceModelCommand.h"
#include "security/ClearUserDataModelCommand.h"
#include "security/CommitCredentialFilesChangeCommand.h"
#include "security/CompleteCredentialFilesChangeCommand.h"
#include "security/CredentialFileSet.h"
#include "security/CredentialStorage.h"
#include "security/DecryptCredentialFilesCommand.h"
#include "security/DecryptProgressDataCommand.h"
#include "security/DecryptUserDataCommand.h"
#include "security/DeleteBackupAppDataCommand.h"
#include "security/DeriveKeyCommand.h"
#include "security/EncryptCredentialFilesCommand.h"
#include "security/EncryptProgressDataCommand.h"
#include "security/GeneratePublicPrivateKeyCommand.h"
#include "security/GetTimeStampCommand.h"
#include "security/LoadCredentialFilesCommand.h"
#include "security/LoadProgressDataCommand.h"
#include "security/SaveProgressDataCommand.h"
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
    addLoadCredentialsStep();
    addCommand<DecryptCredentialFilesCommand>();
    addCommand<SyncUserDataCommand>();
    addCommand<DecryptUserDataCommand>();
    addCommand<LoadProgressDataCommand>();
    addCommand<DecryptProgressDataCommand>();
    addCommand<SwitchPasswordCommand>();
    // The new set starts empty: "userdata", made for the old key pair, is
    // not in it and goes when it becomes current.
    addCommand<BeginCredentialFilesChangeCommand>();
    addCommand<DeriveKeyCommand>();
    addCommand<GeneratePublicPrivateKeyCommand>();
    addCommand<GetTimeStampCommand>();
    addCommand<EncryptCredentialFilesCommand>();
    addSaveCredentialsStep();
    addCommand<EncryptProgressDataCommand>();
    addCommand<SaveProgressDataCommand>();
    addCommand<CompleteCredentialFilesChangeCommand>();
    addSendKeysStep([this](bool accepted) { _newKeysStored = _newKeysStored || accepted; });
    addCommand<CommitCredentialFilesChangeCommand>();
    addCommand<ClearCredentialModelCommand>();
    addCommand<ClearUserDataModelCommand>();
    addCommand<ClearQuorbServiceModelCommand>();
    addCommand<TolerantCommand<DeleteBackupAppDataCommand>>();
    addLocateStep();
}

void ChangePasswordMacro::addLoadCredentialsStep()
{
    addCommand<LoadCredentialFilesCommand>();
}

void ChangePasswordMacro::beforeResponse(bool success)
{
    if (success)
        return;
    auto& storage = inject<CredentialStorage>();
    storage.fileSet().abandon(_newKeysStored);
    if (!_newKeysStored) {
        _snapshot.restore(inject<CredentialsModel>(), inject<UserDataModel>());
        return;
    }
    // The old files were made for keys the backend no longer knows.
    if (!storage.removeBackupFolder())
        Debug::error(this, QStringLiteral("Error removing the backup of the old keys."));
}
