#pragma once

#include "platform/AsyncCommand.h"
#include "security/CredentialStorage.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

class CredentialFileSet;
class CredentialSeal;
class CredentialsModel;
class UserDataModel;

// Base of the credential, record and progress steps: logs "init" when the step
// starts and "done" when it completes, and hands out the shared models.
// Callbacks of outside calls are wrapped with whileAlive(), so an answer that
// comes after the step is gone is dropped.
class CredentialCommand : public AsyncCommand
{
public:
    void execute() final;

protected:
    virtual void run() = 0;
    void finish(bool success);

    CredentialsModel& credentials() const;
    UserDataModel& userData() const;
    CredentialStorage& storage() const;
    CredentialFileSet& fileSet() const;
    // The folder of the current user's file set in use.
    CredentialStorage::Folder userFolder() const;
    // The protection of the current user's files under the derived key.
    CredentialSeal seal() const;
    // Writes a user file on a worker thread (a synced write takes tens of
    // milliseconds) and answers on the UI thread while this step is alive.
    void writeInBackground(CredentialStorage::Folder folder, const QString& fileName, const QByteArray& bytes,
                           std::function<void(bool written, const QString& error)> done);
    // Tells the login that the password was right but stored files are damaged.
    void reportUnreadableStoredData();
    // A saved progress that cannot be read or decrypted: the file is kept
    // under a name of its own (never deleted, never read again as the
    // progress), the login goes on with the record alone, and the user is
    // told, once, as the file is gone from its place.
    void setProgressAside();

    template <class F> auto whileAlive(F callback) const
    {
        return [alive = std::weak_ptr<int>(_alive), callback = std::move(callback)](auto&&... args) {
            if (!alive.expired())
                callback(std::forward<decltype(args)>(args)...);
        };
    }

private:
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};
