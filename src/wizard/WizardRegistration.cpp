/*
 * Bundles the hooks through which the wizard joins the application: its mediator, its controller
 * singleton and its entries in the context's tables. The hooks mostly record what is to happen;
 * the lambdas they pass do their work later, when the screen is built or the preparation runs.
 */
#include "wizard/WizardRegistration.h"

#include "platform/Injector.h"
#include "platform/MediatorMap.h"
#include "platform/Stage.h"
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

#include <QImage>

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
    // The end picture is handed to the data provider before the view is constructed, so the view
    // can already find it there.
    context.screenTable().addScreen({NavigationEvent::TARGET_WIZARD}, [](const ScreenSetup& setup) {
        // The wizard's end background: one opaque white square as wide as the stage.
        const int side = int(setup.stage.stageWidth());
        // QImage with a zero side is a null image, so a stage width of 0 still yields 1 by 1.
        QImage endPicture(std::max(1, side), std::max(1, side), QImage::Format_RGB32);
        endPicture.fill(Qt::white);
        WizardDataProvider::getInstance().setEndBitmapData(endPicture);
        return std::make_unique<WizardMainView>();
    });
    // The service is looked up when the preparation runs, not at registration.
    context.postDecryptionSteps().addPreparation([](Injector& injector) {
        WizardDataProvider::getInstance().setQuorbService(&injector.get<QuorbService>());
    });
    context.controllerStarts().addInit<WizardMainViewController>(InitializeApplicationCommand::WIZARD);
}

} // namespace

SubsystemRegistration wizardRegistration()
{
    // The fields are filled by position and the first stays empty, so the order must match
    // SubsystemRegistration.
    return {{}, mapMediators, mapSingletons, addEntries};
}
