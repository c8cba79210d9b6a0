#include "calculator/pdf/PDFEvaluateAccessCommand.h"

#include "calculator/pdf/PDFDataModel.h"
#include "shell/CredentialsModel.h"
#include "shell/Debug.h"
#include "shell/DevicesDataModel.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <stdexcept>

void PDFEvaluateAccessCommand::execute()
{
    Debug::info(this, QStringLiteral("init"));
    try {
        const QString path = reportPath();
        PDFDataModel& model = inject<PDFDataModel>();
        model.setPdfGenerated(QFileInfo(path).isFile());
        model.setFile(path);
    } catch (const std::exception& error) {
        Debug::error(this, QString::fromUtf8(error.what()));
        complete(false);
        return;
    }
    Debug::info(this, QStringLiteral("done"));
    complete(true);
}

QString PDFEvaluateAccessCommand::reportPath() const
{
    const bool iOS = inject<DevicesDataModel>().getDeviceOS() == DevicesDataModel::OS_IOS;
    const QString folder = QStandardPaths::writableLocation(iOS ? QStandardPaths::DocumentsLocation
                                                                : QStandardPaths::AppDataLocation);
    if (folder.isEmpty())
        throw std::runtime_error("No folder for the saved report");
    return QDir(folder).filePath(inject<CredentialsModel>().loginNamePrefix() + PDF_FILE_SUFFIX);
}
