/*
 * Hooks the security part into the application through the functions gathered in
 * securityRegistration(). mapCommands ties events to the sequences they start, mapSingletons names
 * the shared services, and addEntries puts steps into the boot, post-decryption and start-up
 * lists. ForDevices makes the multi-device choice at compile time, so a build maps one form of
 * each sequence. Events rather than direct calls link the sequences: a failed password change, for
 * example, starts the restore.
 */
#include "security/SecurityRegistration.h"

#include "platform/CommandMap.h"
#include "platform/Injector.h"
#include "security/AbstractBackendService.h"
#include "security/BackendErrorController.h"
#include "security/BackendErrorEvent.h"
#include "security/BackendService.h"
#include "security/BackendSettings.h"
#include "security/ChangePasswordMacro.h"
#include "security/ChangePasswordMultiDeviceMacro.h"
#include "security/ClearUserMacro.h"
#include "security/CredentialStorage.h"
#include "security/CryptoService.h"
#include "security/HttpTextClient.h"
#include "security/LoadMenuDataCommand.h"
#include "security/LocateCredentialFilesCommand.h"
#include "security/LocateCredentialFilesMultiDeviceCommand.h"
#include "security/LocatePagePathsCommand.h"
#include "security/LocateWikiPathsCommand.h"
#include "security/LoginMacro.h"
#include "security/LoginMultiDeviceMacro.h"
#include "security/LogoutMacro.h"
#include "security/MaintenanceMacro.h"
#include "security/MockBackendService.h"
#include "security/OnlineStatus.h"
#include "security/PersistUserMacro.h"
#include "security/PersistUserMultiDeviceMacro.h"
#include "security/ProxyBackendService.h"
#include "security/RecoverCredentialFilesCommand.h"
#include "security/RestoreAppDataMacro.h"
#include "shell/ApplicationContext.h"
#include "shell/BootMacro.h"
#include "shell/CommandConfig.h"
#include "shell/InitializeApplicationCommand.h"
#include "shell/PostDecryptionSetupMacro.h"
#include "shell/SecurityEvent.h"
#include "shell/SequenceSteps.h"
#include "shell/StartList.h"

#include <type_traits>

namespace {

// The session sequences of the build: on the device, or their multi-device twins.
template <class OnDevice, class MultiDevice>
using ForDevices = std::conditional_t<CommandConfig::isMultiDevice, MultiDevice, OnDevice>;

void mapCommands(CommandMap& commandMap)
{
    // ForDevices takes the second type when CommandConfig::isMultiDevice is true and the first
    // otherwise, so the on-device class must be named first. Registration, login and password
    // change share this switch and so cannot end up in different forms.
    commandMap.mapEvent<ForDevices<PersistUserMacro, PersistUserMultiDeviceMacro>>(SecurityEvent::PERSIST_USER_REQUEST);
    commandMap.mapEvent<MaintenanceMacro>(SecurityEvent::CHECK_MAINTENANCE_REQUEST);
    commandMap.mapEvent<ForDevices<LoginMacro, LoginMultiDeviceMacro>>(SecurityEvent::LOGIN_REQUEST);
    commandMap.mapEvent<ForDevices<ChangePasswordMacro, ChangePasswordMultiDeviceMacro>>(
        SecurityEvent::CHANGE_PASSWORD_REQUEST);
    // The fail response of the password change is itself the trigger, so no caller has to ask for
    // the restore.
    commandMap.mapEvent<RestoreAppDataMacro>(SecurityEvent::CHANGE_PASSWORD_FAIL_RESPONSE);
    commandMap.mapEvent<LogoutMacro>(SecurityEvent::LOGOUT_REQUEST);
    commandMap.mapEvent<ClearUserMacro>(BackendErrorEvent::UNKNOWN_USER);
}

void mapSingletons(Injector& injector)
{
    injector.mapSingleton<BackendService>();
    injector.mapSingleton<MockBackendService>();
    // Users of the abstract type get the proxy. Its constructor fetches BackendService and
    // MockBackendService by their own types, so both need their mappings as well.
    injector.mapSingletonOf<AbstractBackendService, ProxyBackendService>();
    injector.mapSingleton<HttpTextClient>();
    injector.mapSingleton<CryptoService>();
    injector.mapSingleton<CredentialStorage>();
    injector.mapSingleton<OnlineStatus>();
    injector.mapSingleton<BackendErrorController>();
    injector.mapSingleton<BackendSettings>();
}

void addEntries(ApplicationContext& context)
{
    SequenceSteps& boot = context.bootSteps();
    boot.add<LocateWikiPathsCommand>(BootMacro::WIKI_PATHS);
    boot.add<LocatePagePathsCommand>(BootMacro::PAGE_PATHS);
    // What an interrupted change left is settled before the users are looked for.
    boot.add<RecoverCredentialFilesCommand>(BootMacro::CREDENTIAL_FILES);
    // Shares the CREDENTIAL_FILES slot with the recovery step, so the order of the two add calls
    // matters.
    boot.add<ForDevices<LocateCredentialFilesCommand, LocateCredentialFilesMultiDeviceCommand>>(
        BootMacro::CREDENTIAL_FILES);
    context.postDecryptionSteps().add<LoadMenuDataCommand>(PostDecryptionSetupMacro::MENU_DATA);

    // The call reaches the proxy, which passes init() to whichever backend the login name selects
    // at that moment.
    context.serviceStarts().add(InitializeApplicationCommand::BACKEND,
                                [](Injector& injector) { injector.get<AbstractBackendService>().init(); });
    context.controllerStarts().addInit<BackendErrorController>(InitializeApplicationCommand::BACKEND_ERRORS);
}

} // namespace

SubsystemRegistration securityRegistration()
{
    // The fields are filled by position; the second stays empty, and the functions must keep their
    // places.
    return {mapCommands, {}, mapSingletons, addEntries};
}
