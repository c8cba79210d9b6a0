/*
 * Writes the model's current PDF bytes to the path that PDFReportFile works out, then records the
 * result in the model. Each step reports trouble by throwing, so one handler logs it and complete
 * is told the outcome on both ways.
 */
#include "calculator/pdf/PDFSaveCommand.h"

#include "calculator/pdf/PDFDataModel.h"
#include "calculator/pdf/PDFReportFile.h"
#include "shell/CredentialsModel.h"
#include "shell/Debug.h"
#include "shell/DevicesDataModel.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <exception>
#include <stdexcept>

void PDFSaveCommand::execute()
{
    PDFDataModel& model = inject<PDFDataModel>();
    bool success = false;
    try {
        if (model.getCurrentPDF().isEmpty())
            throw std::runtime_error("No report was made to save");
        const QString path = PDFReportFile::resolve(inject<DevicesDataModel>(), inject<CredentialsModel>());
        writeOwnerOnly(path, model.getCurrentPDF());
        model.setPdfGenerated(true);
        model.setFile(path);
        Debug::info(this, QStringLiteral("done."));
        success = true;
    } catch (const std::exception& error) {
        Debug::error(this, QStringLiteral("The report could not be saved: ") + QString::fromUtf8(error.what()));
    }
    complete(success);
}

void PDFSaveCommand::writeOwnerOnly(const QString& path, const QByteArray& bytes)
{
    // QSaveFile does not create folders, so this comes first; mkpath also succeeds when the folder
    // is already there.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        throw std::runtime_error("The report's folder cannot be made");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error(file.errorString().toStdString());
    // Set while the temporary file is still empty, before any of the report is in it.
    if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        throw std::runtime_error("The report's permissions cannot be set");
    // commit renames the temporary file over the target; a short write throws before that.
    if (file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error(file.errorString().toStdString());
}
