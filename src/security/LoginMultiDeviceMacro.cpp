#include "security/LoginMultiDeviceMacro.h"

#include "security/CheckTimeStampCommand.h"
#include "security/DecryptCredentialFilesCommand.h"
#include "security/DecryptProgressDataCommand.h"
#include "security/DecryptUserDataCommand.h"
#include "security/DeriveKeyCommand.h"
#include "security/DownloadCredentialFilesCommand.h"
#include "security/LoadProgressDataCommand.h"
#include "security/SyncUserDataCommand.h"
#include "shell/SecurityEvent.h"

void LoginMultiDeviceMacro::prepare()
{
    setAtomic(false);
    addCommand<DeriveKeyCommand>();
    addCommand<DownloadCredentialFilesCommand>();
    addCommand<DecryptCredentialFilesCommand>();
    addCommand<SyncUserDataCommand>();
    addCommand<DecryptUserDataCommand>();
    addCommand<LoadProgressDataCommand>();
    addCommand<DecryptProgressDataCommand>();
    addCommand<CheckTimeStampCommand>();
    respondWith(SecurityEvent::LOGIN_SUCCESS_RESPONSE, SecurityEvent::LOGIN_FAIL_RESPONSE);
}
