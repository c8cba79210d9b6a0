#include "wizard/WizardRegistration.h"

#include "platform/Injector.h"
#include "platform/MediatorMap.h"
#include "services/QuorbService.h"
#include "shell/ApplicationContext.h"
#include "shell/InitializeApplicationCommand.h"
#include "shell/NavigationEvent.h"
#include "shell/ScreenTable.h"
#include "shell/SequenceSteps.h"
#include "shell/StartList.h"
#include "wizard/WizardDataProvider.h"
#include "wizard/WizardMainView.h"
#include "wizard/WizardMainViewController.h"
#include "wizard/WizardMainViewMediator.h"

namespace {

void mapMediators(MediatorMap& mediatorMap)
{
    mediatorMap.mapView<WizardMainView, WizardMainViewMediator>();
}

void mapSingletons(Injector& injector)
{
    injector.mapSingleton<WizardMainViewController>();
}

void addEntries(ApplicationContext& context)
{
    context.screenTable().addScreen<WizardMainView>({NavigationEvent::TARGET_WIZARD});
    context.postDecryptionSteps().addPreparation([](Injector& injector) {
        WizardDataProvider::getInstance().setQuorbService(&injector.get<QuorbService>());
    });
    context.controllerStarts().addInit<WizardMainViewController>(InitializeApplicationCommand::WIZARD);
}

} // namespace

SubsystemRegistration wizardRegistration()
{
    return {{}, mapMediators, mapSingletons, addEntries};
}
