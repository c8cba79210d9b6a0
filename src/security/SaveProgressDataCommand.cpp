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
    const QString name = credentials().loginNamePrefix() + UserDataModel::PROGRESS_DATA_FILE_NAME;
    writeInBackground(userFolder(), name, progress.toUtf8(), [this](bool written, const QString& error) {
        if (!written)
            Debug::error(this, "Error writing progress file: " + error);
        finish(written);
    });
}
