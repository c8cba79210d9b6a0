#include "security/PersistUserMultiDeviceMacro.h"

#include "security/ClearCredentialModelCommand.h"
#include "security/DeleteUnreadableUserDataCommand.h"
#include "security/DeriveKeyCommand.h"
#include "security/EncryptCredentialFilesCommand.h"
#include "security/GeneratePublicPrivateKeyCommand.h"
#include "security/GetTimeStampCommand.h"
#include "security/LocateCredentialFilesMultiDeviceCommand.h"
#include "security/SendCredentialKeysCommand.h"
#include "shell/SecurityEvent.h"

void PersistUserMultiDeviceMacro::prepare()
{
    setAtomic(false);
    addCommand<DeriveKeyCommand>();
    addCommand<GeneratePublicPrivateKeyCommand>();
    addCommand<GetTimeStampCommand>();
    addCommand<EncryptCredentialFilesCommand>();
    addCommand<SendCredentialKeysCommand>();
    addCommand<DeleteUnreadableUserDataCommand>();
    addCommand<ClearCredentialModelCommand>();
    addCommand<LocateCredentialFilesMultiDeviceCommand>();
    respondWith(SecurityEvent::PERSIST_USER_SUCCESS_RESPONSE, SecurityEvent::PERSIST_USER_FAIL_RESPONSE);
}
