#include "security/LocateCredentialFilesMultiDeviceCommand.h"

#include "shell/CredentialsModel.h"

void LocateCredentialFilesMultiDeviceCommand::run()
{
    credentials().setInitialized(true);
    finish(true);
}
