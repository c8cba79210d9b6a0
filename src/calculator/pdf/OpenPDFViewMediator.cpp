#include "calculator/pdf/OpenPDFViewMediator.h"

#include "calculator/pdf/OpenPDFView.h"
#include "calculator/pdf/PDFCreationEvent.h"
#include "calculator/pdf/PDFDataModel.h"
#include "shell/Debug.h"
#include "shell/DeviceUtil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <exception>
#include <stdexcept>

void OpenPDFViewMediator::onRegister()
{
    view<OpenPDFView>().showVisual(inject<PDFDataModel>().pdfGenerated());
    addViewListener(PDFCreationEvent::SHOW_DIALOG, [this](const Event&) { openReport(); });
}

// A failure to open the report is logged and dropped: the screen stays usable.
void OpenPDFViewMediator::openReport()
{
    const auto& model = inject<PDFDataModel>();
    if (!model.pdfGenerated()) {
        Debug::info(this, QStringLiteral("no pdf generated yet"));
        return;
    }
    try {
        DeviceUtil::openFile(DeviceUtil::isAndroid() ? freshShareCopy(model.file()) : model.file());
    } catch (const std::exception& error) {
        Debug::error(this, QString::fromUtf8(error.what()));
    }
}

QString OpenPDFViewMediator::freshShareCopy(const QString& report)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (folder.isEmpty() || !QDir(folder).mkpath(QStringLiteral("shared")))
        throw std::runtime_error("No folder for the shared report");
    const QString copy = QDir(folder).filePath(QStringLiteral("shared/") + QFileInfo(report).fileName());
    if (QFileInfo::exists(copy) && !QFile::remove(copy))
        throw std::runtime_error("The old shared report cannot be replaced");
    if (!QFile::copy(report, copy))
        throw std::runtime_error("The report cannot be copied for sharing");
    return copy;
}
