/*
 * Bundles four functions that record what the shell contributes to the application context. The
 * command map ties two events to the two macro sequences, and the entries put steps and controller
 * starts into lists the context owns. Nothing is started here: the steps and starts added wait
 * until their sequence runs, and a start looks up its controller in the injector only then.
 */
#include "shell/ShellRegistration.h"

#include "platform/CommandMap.h"
#include "platform/Injector.h"
#include "platform/MediatorMap.h"
#include "services/QuorbService.h"
#include "shell/APIDataModel.h"
#include "shell/ApplicationContainerView.h"
#include "shell/ApplicationContext.h"
#include "shell/ApplicationEvent.h"
#include "shell/ApplicationMediator.h"
#include "shell/ApplicationMessageController.h"
#include "shell/ApplicationModel.h"
#include "shell/ApplicationStateController.h"
#include "shell/BootMacro.h"
#include "shell/CredentialsModel.h"
#include "shell/DashboardModel.h"
#include "shell/DevicesDataModel.h"
#include "shell/InitializeApplicationCommand.h"
#include "shell/InitializeQuorbServiceCommand.h"
#include "shell/LoadLocalHTMLFilesCommand.h"
#include "shell/LoadLocalPropertiesCommand.h"
#include "shell/PostDecryptionSetupMacro.h"
#include "shell/SecurityEvent.h"
#include "shell/SequenceSteps.h"
#include "shell/StartList.h"
#include "shell/UIPositionModel.h"
#include "shell/UserDataModel.h"
#include "shell/ViewController.h"

namespace {

// Each event starts a whole sequence: BOOTING the boot, a successful login the setup that follows
// it.
void mapCommands(CommandMap& commandMap)
{
    commandMap.mapEvent<BootMacro>(ApplicationEvent::BOOTING);
    commandMap.mapEvent<PostDecryptionSetupMacro>(SecurityEvent::LOGIN_SUCCESS_RESPONSE);
}

void mapMediators(MediatorMap& mediatorMap)
{
    mediatorMap.mapView<ApplicationContainerView, ApplicationMediator>();
}

// One line per entry, in this order: services, controllers, models.
void mapSingletons(Injector& injector)
{
    // Mappings are by type. The controllers must be mapped before the boot's first step runs,
    // since the starts added in addEntries() fetch them with injector.get<T>().
    injector.mapSingleton<QuorbService>();
    injector.mapSingleton<ViewController>();
    injector.mapSingleton<ApplicationStateController>();
    injector.mapSingleton<ApplicationMessageController>();
    injector.mapSingleton<APIDataModel>();
    injector.mapSingleton<DevicesDataModel>();
    injector.mapSingleton<DashboardModel>();
    injector.mapSingleton<UIPositionModel>();
    injector.mapSingleton<ApplicationModel>();
    injector.mapSingleton<CredentialsModel>();
    injector.mapSingleton<UserDataModel>();
}

// The lists are taken by reference, so the entries land in the context's own lists; a copy would
// lose them. Each place constant comes from the sequence or step that runs the list.
void addEntries(ApplicationContext& context)
{
    SequenceSteps& boot = context.bootSteps();
    boot.add<InitializeApplicationCommand>(BootMacro::APPLICATION);
    boot.add<LoadLocalPropertiesCommand>(BootMacro::LOCAL_PROPERTIES);
    boot.add<LoadLocalHTMLFilesCommand>(BootMacro::LOCAL_HTML_FILES);
    context.postDecryptionSteps().add<InitializeQuorbServiceCommand>(PostDecryptionSetupMacro::QUORB_SERVICE);

    using Start = InitializeApplicationCommand;
    // ViewController::init() throws unless the context's root view is already on the stage, so
    // these starts must run after that.
    StartList& controllers = context.controllerStarts();
    controllers.addInit<ViewController>(Start::VIEWS);
    controllers.addInit<ApplicationStateController>(Start::APPLICATION_STATE);
    controllers.addInit<ApplicationMessageController>(Start::APPLICATION_MESSAGES);
}

} // namespace

SubsystemRegistration shellRegistration()
{
    // Filled by position: commands, mediators, singletons, entries. The parameter types differ, so
    // swapped functions would not compile.
    return {mapCommands, mapMediators, mapSingletons, addEntries};
}
