/*
 * Connects the calculator to the shell by returning four functions: for commands, mediators,
 * singletons and screen entries. Nothing is mapped by calculatorRegistration() itself; that
 * happens when the holder of the returned SubsystemRegistration calls the functions with the
 * matching map or context.
 */
#include "calculator/CalculatorRegistration.h"

#include "calculator/CalculatorModel.h"
#include "calculator/OffCanvasLayerView.h"
#include "calculator/OffCanvasLayerViewMediator.h"
#include "calculator/conversion/ConversionModel.h"
#include "calculator/conversion/OffCanvasConversionLayerMediator.h"
#include "calculator/conversion/OffCanvasConversionLayerView.h"
#include "calculator/pdf/CreateAndSavePDFMacro.h"
#include "calculator/pdf/OpenPDFView.h"
#include "calculator/pdf/PDFCreationEvent.h"
#include "calculator/pdf/OpenPDFViewMediator.h"
#include "calculator/pdf/PDFDataModel.h"
#include "calculator/pdf/PDFDeleteReportCommand.h"
#include "calculator/pdf/PDFEvaluateAccessCommand.h"
#include "calculator/pdf/PDFResetAccessCommand.h"
#include "platform/CommandMap.h"
#include "platform/Injector.h"
#include "platform/MediatorMap.h"
#include "security/BackendErrorEvent.h"
#include "shell/ApplicationContext.h"
#include "shell/NavigationEvent.h"
#include "shell/PostDecryptionSetupMacro.h"
#include "shell/ScreenTable.h"
#include "shell/SecurityEvent.h"
#include "shell/SequenceSteps.h"

namespace {

void mapCommands(CommandMap& commandMap)
{
    commandMap.mapEvent<CreateAndSavePDFMacro>(PDFCreationEvent::START_CREATION);
    // Logging out only resets the access to the report; deleting it is left to the two events
    // mapped below.
    commandMap.mapEvent<PDFResetAccessCommand>(SecurityEvent::LOGOUT_RESPONSE);
    commandMap.mapEvent<PDFDeleteReportCommand>(BackendErrorEvent::UNKNOWN_USER);
    // A new registration (also the forgot-password road) starts the user
    // afresh: the report of their former figures goes with their old files.
    commandMap.mapEvent<PDFDeleteReportCommand>(SecurityEvent::PERSIST_USER_SUCCESS_RESPONSE);
}

void mapMediators(MediatorMap& mediatorMap)
{
    mediatorMap.mapView<OffCanvasLayerView, OffCanvasLayerViewMediator>();
    mediatorMap.mapView<OffCanvasConversionLayerView, OffCanvasConversionLayerMediator>();
    mediatorMap.mapView<OpenPDFView, OpenPDFViewMediator>();
}

// As singletons the models outlive the panels, so the lists in CalculatorModel are still there
// when a panel is made anew.
void mapSingletons(Injector& injector)
{
    injector.mapSingleton<PDFDataModel>();
    injector.mapSingleton<CalculatorModel>();
    injector.mapSingleton<ConversionModel>();
}

// The report is a full screen, the two calculators are panels, so they go into the table by
// different calls. The access test is added as the PDF_ACCESS step of the sequence that follows
// decryption.
void addEntries(ApplicationContext& context)
{
    ScreenTable& screens = context.screenTable();
    screens.addScreen<OpenPDFView>({NavigationEvent::TARGET_OPEN_PDF});
    screens.addPanel<OffCanvasLayerView>(NavigationEvent::TARGET_CALCULATOR_OVERLAY);
    screens.addPanel<OffCanvasConversionLayerView>(NavigationEvent::TARGET_CONVERSION_CALCULATOR_OVERLAY);
    context.postDecryptionSteps().add<PDFEvaluateAccessCommand>(PostDecryptionSetupMacro::PDF_ACCESS);
}

} // namespace

SubsystemRegistration calculatorRegistration()
{
    // Filled by position; the order must match the fields of SubsystemRegistration.
    return {mapCommands, mapMediators, mapSingletons, addEntries};
}
