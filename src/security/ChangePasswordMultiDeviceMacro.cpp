#include "security/ChangePasswordMultiDeviceMacro.h"

#include "security/DownloadCredentialFilesCommand.h"

void ChangePasswordMultiDeviceMacro::addLoadCredentialsStep()
{
    addCommand<DownloadCredentialFilesCommand>();
}
