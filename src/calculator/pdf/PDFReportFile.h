#pragma once

#include <QString>

class CredentialsModel;
class DevicesDataModel;

// Where the logged-in user's report lies: the login-name prefix followed by
// "pdf.pdf", in the documents folder on iOS and in the app's storage folder
// elsewhere. The prefix never holds a separator, so the file stays inside.
class PDFReportFile
{
public:
    PDFReportFile() = delete;

    // Throws when the platform gives no such folder.
    static QString resolve(const DevicesDataModel& devices, const CredentialsModel& credentials);
};
