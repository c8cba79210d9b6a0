/*
 * Only builds the path from the platform's folder, the login prefix and the file name; no file is
 * opened and no folder is made.
 */
#include "calculator/pdf/PDFReportFile.h"

#include "calculator/pdf/PDFDataModel.h"
#include "shell/CredentialsModel.h"
#include "shell/DevicesDataModel.h"

#include <QDir>
#include <QStandardPaths>

#include <stdexcept>

QString PDFReportFile::resolve(const DevicesDataModel& devices, const CredentialsModel& credentials)
{
    const bool iOS = devices.getDeviceOS() == DevicesDataModel::OS_IOS;
    const QString folder = QStandardPaths::writableLocation(iOS ? QStandardPaths::DocumentsLocation
                                                                : QStandardPaths::AppDataLocation);
    // Qt returns an empty string when it finds no location, and a QDir on that would mean the
    // working directory.
    if (folder.isEmpty())
        throw std::runtime_error("No folder for the saved report");
    return QDir(folder).filePath(credentials.loginNamePrefix() + PDFDataModel::PDF_FILENAME);
}
