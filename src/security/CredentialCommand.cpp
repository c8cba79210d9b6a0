/*
 * Frames each step between two log lines: execute() calls the subclass's run(), which ends in
 * finish(), at once or from a later callback. The accessors look up the shared models and storage
 * on each call. The login-name prefix of the current user picks the folder and binds the seal, so
 * it must be set before either is used.
 */
#include "security/CredentialCommand.h"

#include "platform/OffThread.h"
#include "security/CredentialFileSet.h"
#include "security/CredentialSeal.h"
#include "security/CredentialStorage.h"
#include "security/CryptoService.h"
#include "shell/ApplicationMessageEvent.h"
#include "shell/SecurityEvent.h"
#include "shell/whitelabel/WhiteLabelContext.h"

#include <QDateTime>
#include "shell/CredentialsModel.h"
#include "shell/Debug.h"
#include "shell/UserDataModel.h"

namespace {

const QString ASIDE_SUFFIX = QStringLiteral(".unreadable-");
const QString PROGRESS_UNREADABLE_MESSAGE = QStringLiteral("@strings/progressUnreadableHintText");

}

void CredentialCommand::execute()
{
    Debug::info(this, "init");
    run();
}

void CredentialCommand::finish(bool success)
{
    // A second call, for instance from a late callback, is ignored, so a step completes once.
    if (isCompleted())
        return;
    Debug::info(this, "done");
    complete(success);
}

CredentialsModel& CredentialCommand::credentials() const
{
    return inject<CredentialsModel>();
}

UserDataModel& CredentialCommand::userData() const
{
    return inject<UserDataModel>();
}

CredentialStorage& CredentialCommand::storage() const
{
    return inject<CredentialStorage>();
}

CredentialFileSet& CredentialCommand::fileSet() const
{
    return storage().fileSet();
}

CredentialStorage::Folder CredentialCommand::userFolder() const
{
    // Ask again rather than keep the result: begin(), usePending() and commit() change the folder
    // for the same prefix.
    return fileSet().folderFor(credentials().loginNamePrefix());
}

CredentialSeal CredentialCommand::seal() const
{
    const auto& model = credentials();
    // The seal copies the key and the prefix, so one made before the derived key changes goes on
    // using the old key.
    return CredentialSeal(inject<CryptoService>(), model.derivedKey(), model.loginNamePrefix());
}

void CredentialCommand::reportUnreadableStoredData()
{
    dispatch(SecurityEvent(SecurityEvent::STORED_DATA_UNREADABLE));
}

void CredentialCommand::setProgressAside()
{
    const QString name = credentials().loginNamePrefix() + UserDataModel::PROGRESS_DATA_FILE_NAME;
    const QString suffix = ASIDE_SUFFIX + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmsszzz"));
    if (storage().setAside(userFolder(), name, suffix))
        Debug::warning(this, "The saved progress cannot be read; kept as " + name + suffix + ".");
    else
        Debug::error(this, QStringLiteral("The saved progress cannot be read nor set aside."));
    // Cleared even when the rename failed, so the login does not go on with text it cannot
    // decrypt.
    userData().setEncryptedProgressData(QString());
    dispatch(ApplicationMessageEvent(ApplicationMessageEvent::SHOW_ALERT,
                                     WhiteLabelContext::instance().getString(PROGRESS_UNREADABLE_MESSAGE)));
}

void CredentialCommand::writeInBackground(CredentialStorage::Folder folder, const QString& fileName,
                                          const QByteArray& bytes,
                                          std::function<void(bool written, const QString& error)> done)
{
    struct Outcome
    {
        bool written = false;
        QString error;
    };
    // Folder, name and bytes are copied because the caller's references may be gone when the
    // worker runs. The storage is captured by reference and must outlive the work.
    auto work = [&files = storage(), folder, fileName, bytes] {
        Outcome outcome;
        outcome.written = files.write(folder, fileName, bytes, &outcome.error);
        return outcome;
    };
    // The guard covers only the answer; the write itself does not depend on this step still
    // existing.
    runOffThread(std::move(work), whileAlive([done = std::move(done)](const Outcome& outcome) {
        done(outcome.written, outcome.error);
    }));
}
