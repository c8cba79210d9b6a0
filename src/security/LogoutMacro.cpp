#include "security/LogoutMacro.h"

#include "security/ClearCredentialModelCommand.h"
#include "security/ClearQuorbServiceModelCommand.h"
#include "security/ClearUserDataModelCommand.h"
#include "security/EncryptProgressDataCommand.h"
#include "security/SaveProgressDataCommand.h"
#include "security/TolerantCommand.h"
#include "shell/SecurityEvent.h"

void LogoutMacro::prepare()
{
    setAtomic(false);
    // The session ends whatever happens to the progress: keys and record
    // must not stay in memory because a disk was full. The failure is logged.
    addCommand<TolerantCommand<EncryptProgressDataCommand>>();
    addCommand<TolerantCommand<SaveProgressDataCommand>>();
    addCommand<ClearCredentialModelCommand>();
    addCommand<ClearUserDataModelCommand>();
    addCommand<ClearQuorbServiceModelCommand>();
    respondWith(SecurityEvent::LOGOUT_RESPONSE, QString());
}
