#include "security/LoginMacro.h"

#include "security/CheckTimeStampCommand.h"
#include "security/DecryptCredentialFilesCommand.h"
#include "security/DecryptProgressDataCommand.h"
#include "security/DecryptUserDataCommand.h"
#include "security/DeriveKeyCommand.h"
#include "security/LoadCredentialFilesCommand.h"
#include "security/LoadProgressDataCommand.h"
#include "security/SyncUserDataCommand.h"
#include "shell/SecurityEvent.h"

void LoginMacro::prepare()
{
    setAtomic(false);
    addCommand<DeriveKeyCommand>();
    addCommand<LoadCredentialFilesCommand>();
    addCommand<DecryptCredentialFilesCommand>();
    addCommand<SyncUserDataCommand>();
    addCommand<DecryptUserDataCommand>();
    addCommand<LoadProgressDataCommand>();
    addCommand<DecryptProgressDataCommand>();
    addCommand<CheckTimeStampCommand>();
    respondWith(SecurityEvent::LOGIN_SUCCESS_RESPONSE, SecurityEvent::LOGIN_FAIL_RESPONSE);
}
