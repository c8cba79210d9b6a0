/*
 * Queues the two report commands, and on completion releases the document they share in
 * PDFDataModel before reporting the outcome.
 */
#include "calculator/pdf/CreateAndSavePDFMacro.h"

#include "calculator/pdf/PDFCreationEvent.h"
#include "calculator/pdf/PDFDataModel.h"
#include "calculator/pdf/PDFGenerateCommand.h"
#include "calculator/pdf/PDFSaveCommand.h"
#include "shell/ApplicationMessageEvent.h"
#include "shell/Debug.h"
#include "shell/whitelabel/WhiteLabelContext.h"

void CreateAndSavePDFMacro::prepare()
{
    Debug::info(this, QStringLiteral("prepare (sequential)."));
    // Together with the order of the two commands, this keeps the save from running after a failed
    // generation.
    setAtomic(false);
    addCommand<PDFGenerateCommand>();
    addCommand<PDFSaveCommand>();
    addCompletionListener([this](bool success) { onComplete(success); });
}

void CreateAndSavePDFMacro::onComplete(bool success)
{
    // A failed generation leaves nothing for the save to drop.
    inject<PDFDataModel>().dropDocument();
    Debug::info(this, success ? QStringLiteral("done.") : QStringLiteral("done with a failed step."));
    if (!success)
        dispatch(ApplicationMessageEvent(ApplicationMessageEvent::SHOW_ALERT,
                                         WhiteLabelContext::instance().getString(FAILURE_MESSAGE_ID)));
    // Sent last, so listeners find the document already dropped and the alert already requested.
    PDFCreationEvent complete(PDFCreationEvent::CREATION_COMPLETE, true);
    complete.setSuccess(success);
    dispatch(complete);
}
