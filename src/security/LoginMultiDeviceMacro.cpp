#include "security/LoginMultiDeviceMacro.h"

#include "security/DownloadCredentialFilesCommand.h"

void LoginMultiDeviceMacro::addLoadCredentialsStep()
{
    addCommand<DownloadCredentialFilesCommand>();
}
