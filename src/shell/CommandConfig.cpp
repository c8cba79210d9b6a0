#include "shell/CommandConfig.h"

#include "platform/CommandMap.h"

#include <type_traits>
#include "content/SyncCommandConfig.h"
#include "security/BackendErrorEvent.h"
#include "security/ChangePasswordMacro.h"
#include "security/ChangePasswordMultiDeviceMacro.h"
#include "security/ClearUserMacro.h"
#include "security/LoginMacro.h"
#include "security/LoginMultiDeviceMacro.h"
#include "security/LogoutMacro.h"
#include "security/MaintenanceMacro.h"
#include "security/PersistUserMacro.h"
#include "security/PersistUserMultiDeviceMacro.h"
#include "security/RestoreAppDataMacro.h"
#include "shell/ApplicationEvent.h"
#include "shell/BootMacro.h"
#include "shell/PostDecryptionSetupMacro.h"
#include "shell/SecurityEvent.h"

// One line per binding: commandMap.mapEvent<Command>(EventClass::TYPE);
void CommandConfig::configure(CommandMap& commandMap)
{
    commandMap.mapEvent<BootMacro>(ApplicationEvent::BOOTING);
    commandMap.mapEvent<PostDecryptionSetupMacro>(SecurityEvent::LOGIN_SUCCESS_RESPONSE);
    commandMap.mapEvent<std::conditional_t<isMultiDevice, PersistUserMultiDeviceMacro, PersistUserMacro>>(SecurityEvent::PERSIST_USER_REQUEST);
    commandMap.mapEvent<MaintenanceMacro>(SecurityEvent::CHECK_MAINTENANCE_REQUEST);
    commandMap.mapEvent<std::conditional_t<isMultiDevice, LoginMultiDeviceMacro, LoginMacro>>(SecurityEvent::LOGIN_REQUEST);
    commandMap.mapEvent<std::conditional_t<isMultiDevice, ChangePasswordMultiDeviceMacro, ChangePasswordMacro>>(SecurityEvent::CHANGE_PASSWORD_REQUEST);
    commandMap.mapEvent<RestoreAppDataMacro>(SecurityEvent::CHANGE_PASSWORD_FAIL_RESPONSE);
    commandMap.mapEvent<LogoutMacro>(SecurityEvent::LOGOUT_REQUEST);
    commandMap.mapEvent<ClearUserMacro>(BackendErrorEvent::UNKNOWN_USER);
    SyncCommandConfig::configure(commandMap);
}
