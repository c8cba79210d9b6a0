#include "calculator/pdf/OpenPDFView.h"

#include "calculator/pdf/PDFCreationEvent.h"
#include "platform/PointerEvent.h"
#include "shell/NavigationEvent.h"

OpenPDFView::OpenPDFView() : PlaceholderView(QStringLiteral("OpenPDFView"), NavigationEvent::TARGET_OPEN_PDF)
{
    addEventListener(PointerEvent::CLICK,
                     [this](const Event&) { dispatchEvent(PDFCreationEvent(PDFCreationEvent::SHOW_DIALOG)); });
}
