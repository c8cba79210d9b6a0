#include "security/SaveProgressDataCommand.h"

#include "security/CredentialStorage.h"
#include "shell/CredentialsModel.h"
#include "shell/Debug.h"
#include "shell/UserDataModel.h"

void SaveProgressDataCommand::run()
{
    const QString& progress = userData().encryptedProgressData();
    if (progress.isEmpty()) {
        // Writing nothing would replace the saved progress with an empty file.
        Debug::error(this, "No progressData to save.");
        finish(false);
        return;
    }
    // Written before the step completes: the logout's response, on which the
    // screens reset at once, must find the progress on disk.
    QString error;
    const QString name = credentials().loginNamePrefix() + UserDataModel::PROGRESS_DATA_FILE_NAME;
    if (!storage().write(userFolder(), name, progress.toUtf8(), &error)) {
        Debug::error(this, "Error writing progress file: " + error);
        finish(false);
        return;
    }
    finish(true);
}
