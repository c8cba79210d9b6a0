/*
 * Puts the multi-device commands in place of the send and locate steps that the registration
 * sequence adds through its virtual hooks.
 */
#include "security/PersistUserMultiDeviceMacro.h"

#include "security/LocateCredentialFilesMultiDeviceCommand.h"
#include "security/SendCredentialKeysCommand.h"

void PersistUserMultiDeviceMacro::addSendKeysStep(std::function<void(bool)> accepted)
{
    addObservedCommand<SendCredentialKeysCommand>(std::move(accepted));
}

void PersistUserMultiDeviceMacro::addLocateStep()
{
    addCommand<LocateCredentialFilesMultiDeviceCommand>();
}
