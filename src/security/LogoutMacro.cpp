#include "security/LogoutMacro.h"

#include "security/ClearCredentialModelCommand.h"
#include "security/ClearQuorbServiceModelCommand.h"
#include "security/ClearUserDataModelCommand.h"
#include "security/EncryptProgressDataCommand.h"
#include "security/SaveProgressDataCommand.h"
#include "shell/SecurityEvent.h"

void LogoutMacro::prepare()
{
    setAtomic(false);
    addCommand<EncryptProgressDataCommand>();
    addCommand<SaveProgressDataCommand>();
    addCommand<ClearCredentialModelCommand>();
    addCommand<ClearUserDataModelCommand>();
    addCommand<ClearQuorbServiceModelCommand>();
    respondWith(SecurityEvent::LOGOUT_RESPONSE, QString());
}
