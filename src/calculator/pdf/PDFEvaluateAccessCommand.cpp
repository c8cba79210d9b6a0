/*
 * Resolves the user's report path, checks the disk and stores both results in the model.
 */
#include "calculator/pdf/PDFEvaluateAccessCommand.h"

#include "calculator/pdf/PDFDataModel.h"
#include "calculator/pdf/PDFReportFile.h"
#include "shell/CredentialsModel.h"
#include "shell/Debug.h"
#include "shell/DevicesDataModel.h"

#include <QFileInfo>

#include <exception>

void PDFEvaluateAccessCommand::execute()
{
    PDFDataModel& model = inject<PDFDataModel>();
    try {
        const QString path = PDFReportFile::resolve(inject<DevicesDataModel>(), inject<CredentialsModel>());
        // The path is stored even when no file exists there yet; only the flag tells whether there
        // is one.
        model.setFile(path);
        model.setPdfGenerated(QFileInfo(path).isFile());
    } catch (const std::exception& error) {
        Debug::error(this, QString::fromUtf8(error.what()));
        // Clears what an earlier user may have left in the model.
        model.resetUser();
    }
    Debug::info(this, QStringLiteral("done."));
    complete(true);
}
