#include "calculator/pdf/OpenPDFViewMediator.h"

#include "calculator/pdf/PDFCreationEvent.h"
#include "calculator/pdf/PDFDataModel.h"
#include "shell/Debug.h"
#include "shell/DeviceUtil.h"

#include <exception>

void OpenPDFViewMediator::onRegister()
{
    addViewListener(PDFCreationEvent::SHOW_DIALOG, [this](const Event&) { openReport(); });
}

// A failure to open the report is logged and dropped: the screen stays usable.
void OpenPDFViewMediator::openReport()
{
    const auto& model = inject<PDFDataModel>();
    if (!model.pdfGenerated())
        return;
    try {
        DeviceUtil::openFile(model.file());
    } catch (const std::exception& error) {
        Debug::error(this, QString::fromUtf8(error.what()));
    }
}
