#include "security/ChangePasswordMultiDeviceMacro.h"

#include "security/BackupAppDataCommand.h"
#include "security/ClearCredentialModelCommand.h"
#include "security/ClearQuorbServiceModelCommand.h"
#include "security/ClearUserDataModelCommand.h"
#include "security/DecryptCredentialFilesCommand.h"
#include "security/DecryptProgressDataCommand.h"
#include "security/DecryptUserDataCommand.h"
#include "security/DeleteAppDataCommand.h"
#include "security/DeleteBackupAppDataCommand.h"
#include "security/DeriveKeyCommand.h"
#include "security/DownloadCredentialFilesCommand.h"
#include "security/EncryptCredentialFilesCommand.h"
#include "security/EncryptProgressDataCommand.h"
#include "security/GeneratePublicPrivateKeyCommand.h"
#include "security/GetTimeStampCommand.h"
#include "security/LoadProgressDataCommand.h"
#include "security/LocateCredentialFilesMultiDeviceCommand.h"
#include "security/SaveProgressDataCommand.h"
#include "security/SendCredentialKeysCommand.h"
#include "security/SwitchPasswordCommand.h"
#include "security/SyncUserDataCommand.h"
#include "security/TolerantCommand.h"

void ChangePasswordMultiDeviceMacro::addSteps()
{
    addCommand<BackupAppDataCommand>();
    addCommand<DeriveKeyCommand>();
    addCommand<DownloadCredentialFilesCommand>();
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
    addCommand<EncryptCredentialFilesCommand>();
    addObservedCommand<SendCredentialKeysCommand>([this](bool stored) { newKeysStored(stored); });
    addCommand<EncryptProgressDataCommand>();
    addCommand<SaveProgressDataCommand>();
    addCommand<ClearCredentialModelCommand>();
    addCommand<ClearUserDataModelCommand>();
    addCommand<ClearQuorbServiceModelCommand>();
    addCommand<TolerantCommand<DeleteBackupAppDataCommand>>();
    addCommand<LocateCredentialFilesMultiDeviceCommand>();
}
