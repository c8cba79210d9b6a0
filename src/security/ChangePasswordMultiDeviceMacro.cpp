#include "security/ChangePasswordMultiDeviceMacro.h"

#include "security/DownloadCredentialFilesCommand.h"
#include "security/LocateCredentialFilesMultiDeviceCommand.h"
#include "security/SendCredentialKeysCommand.h"

void ChangePasswordMultiDeviceMacro::addLoadCredentialsStep()
{
    addCommand<DownloadCredentialFilesCommand>();
}

void ChangePasswordMultiDeviceMacro::addSendKeysStep(std::function<void(bool)> accepted)
{
    addObservedCommand<SendCredentialKeysCommand>(std::move(accepted));
}

void ChangePasswordMultiDeviceMacro::addLocateStep()
{
    addCommand<LocateCredentialFilesMultiDeviceCommand>();
}
