#include "security/DecryptProgressDataCommand.h"

#include "platform/OffThread.h"
#include "security/CredentialSeal.h"
#include "security/CredentialStorage.h"
#include "services/ProgressText.h"
#include "shell/CredentialsModel.h"
#include "shell/Debug.h"
#include "shell/UserDataModel.h"

// Runs off the UI thread with the record's decryption: a long progress
// takes a while to open.
void DecryptProgressDataCommand::run()
{
    auto& data = userData();
    if (data.encryptedProgressData().isEmpty()) {
        Debug::info(this, "No progressData to decrypt.");
        finish(true);
        return;
    }
    auto work = [sealer = seal(), sealed = data.encryptedProgressData()] {
        return sealer.open(UserDataModel::PROGRESS_DATA_FILE_NAME, sealed);
    };
    runOffThread(std::move(work), whileAlive([this](std::optional<CredentialSeal::Opened> progress) {
        onDecrypted(std::move(progress));
    }));
}

void DecryptProgressDataCommand::onDecrypted(std::optional<CredentialSeal::Opened> progress)
{
    if (!progress || !readable(progress->text)) {
        setProgressAside();
        finish(true);
        return;
    }
    userData().setDecryptedProgressData(progress->text);
    if (progress->legacy)
        rewriteInCurrentForm(progress->text);
    finish(true);
}

// A progress that opens but holds what no progress can (a family member aged
// -50) is as damaged as one that does not open.
bool DecryptProgressDataCommand::readable(const QString& progress) const
{
    try {
        ProgressText::read(progress);
        return true;
    } catch (const std::exception& error) {
        Debug::error(this, QStringLiteral("The saved progress cannot be read: ") + QString::fromUtf8(error.what()));
        return false;
    }
}

void DecryptProgressDataCommand::rewriteInCurrentForm(const QString& progress)
{
    const auto sealed = seal().seal(UserDataModel::PROGRESS_DATA_FILE_NAME, progress);
    const QString name = credentials().loginNamePrefix() + UserDataModel::PROGRESS_DATA_FILE_NAME;
    if (!sealed || !storage().write(userFolder(), name, sealed->toUtf8()))
        Debug::error(this, QStringLiteral("Error rewriting the progress file in the current form."));
}
