/*
 * Forgets the user's report in the model, then deletes its file; errors are logged and never leave
 * the try block.
 */
#include "calculator/pdf/PDFDeleteReportCommand.h"

#include "calculator/pdf/PDFDataModel.h"
#include "calculator/pdf/PDFReportFile.h"
#include "shell/CredentialsModel.h"
#include "shell/Debug.h"
#include "shell/DevicesDataModel.h"

#include <QFile>
#include <QFileInfo>

#include <exception>

void PDFDeleteReportCommand::execute()
{
    // Comes first, so the model reports no file even when the path cannot be resolved or the
    // deletion fails.
    inject<PDFDataModel>().resetUser();
    try {
        const QString path = PDFReportFile::resolve(inject<DevicesDataModel>(), inject<CredentialsModel>());
        // A missing file is no error.
        if (QFileInfo(path).isFile() && !QFile::remove(path))
            Debug::error(this, QStringLiteral("Error deleting the saved report."));
    } catch (const std::exception& error) {
        Debug::error(this, QString::fromUtf8(error.what()));
    }
}
