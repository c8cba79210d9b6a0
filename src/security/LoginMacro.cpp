#include "security/LoginMacro.h"

#include "security/CheckTimeStampCommand.h"
#include "security/ClearCredentialModelCommand.h"
#include "security/ClearUserDataModelCommand.h"
#include "security/CredentialFileSet.h"
#include "security/CredentialStorage.h"
#include "security/CryptoService.h"
#include "security/DecryptCredentialFilesCommand.h"
#include "security/DecryptProgressDataCommand.h"
#include "security/DecryptUserDataCommand.h"
#include "security/DeriveKeyCommand.h"
#include "security/LoadCredentialFilesCommand.h"
#include "security/LoadProgressDataCommand.h"
#include "security/SyncUserDataCommand.h"
#include "shell/CredentialsModel.h"
#include "shell/SecurityEvent.h"
#include "shell/UserDataModel.h"

void LoginMacro::prepare()
{
    setAtomic(false);
    addCommand<DeriveKeyCommand>();
    addLoadCredentialsStep();
    addCommand<DecryptCredentialFilesCommand>();
    addCommand<SyncUserDataCommand>();
    addCommand<DecryptUserDataCommand>();
    addCommand<LoadProgressDataCommand>();
    addCommand<DecryptProgressDataCommand>();
    addCommand<CheckTimeStampCommand>();
    respondWith(SecurityEvent::LOGIN_SUCCESS_RESPONSE, SecurityEvent::LOGIN_FAIL_RESPONSE);
}

void LoginMacro::addLoadCredentialsStep()
{
    addCommand<LoadCredentialFilesCommand>();
}

void LoginMacro::beforeResponse(bool success)
{
    if (success)
        return;
    ClearCredentialModelCommand::clear(inject<CredentialsModel>(), inject<CryptoService>());
    ClearUserDataModelCommand::clear(inject<UserDataModel>());
    inject<CredentialStorage>().fileSet().reset();
}
