#pragma once

#include "security/CredentialStorage.h"

#include <QString>
#include <QStringList>
#include <optional>

// One user's files change as one set. A registration or password change
// writes the new set into the "staging" folder beside the current one; when
// every file of it is written and synced the set is marked complete; once the
// backend has taken its public key it is committed: a manifest saying so is
// written in one atomic step, and only then are its files moved over the
// current ones and the old files it does not hold removed. A crash anywhere
// leaves one of three states that recover() settles at boot:
//   - no complete manifest: the new set is dropped, the old one stays;
//   - committed: the moves are finished;
//   - complete but not committed: whether the backend took the new key is
//     unknown, so both sets are kept. The current set stays current and the
//     staged one is pending: a login whose password opens only the pending
//     set uses it, and the first record fetched from the backend tells which
//     set the backend knows (settle()).
class CredentialFileSet
{
public:
    static inline const QString MANIFEST_NAME = QStringLiteral("manifest");

    explicit CredentialFileSet(const CredentialStorage& storage);

    // Where a user's files are read and written now: the staging folder
    // while that user's new set is being made or the pending set is in use,
    // else the top level.
    CredentialStorage::Folder folderFor(const QString& prefix) const;

    // Starts a new, empty set for the user, dropping any earlier staging.
    bool begin(const QString& prefix);
    // Every file of the staged set is on disk.
    bool markComplete();
    // Makes the staged set current (see above).
    bool commit();
    // After a failed change: a committed set is made current, one the
    // backend took the key of is kept as pending, any other is dropped.
    void abandon(bool backendTookKey);
    // Forgets which set is in use; the files stay as they are.
    void reset() { _activePrefix.clear(); }

    // Settles what an interrupted change left on disk.
    void recover();

    // A complete, uncommitted set of this user is staged.
    bool hasPending(const QString& prefix) const;
    void usePending(const QString& prefix) { _activePrefix = prefix; }
    bool usesPending(const QString& prefix) const { return !prefix.isEmpty() && _activePrefix == prefix; }
    // The backend answered the user's record request and the record opened
    // with the keys of the set in use: a pending set in use becomes current;
    // one not in use is stale and dropped.
    void settle(const QString& prefix);

private:
    enum class State { Complete, Committed };
    struct Manifest
    {
        QString prefix;
        State state = State::Complete;
        QStringList parts;
    };

    std::optional<Manifest> readManifest() const;
    bool writeManifest(const Manifest& manifest) const;
    QStringList stagedParts(const QString& prefix) const;
    bool apply(const Manifest& manifest) const;
    void restoreLeftBackup() const;

    const CredentialStorage& _storage;
    QString _activePrefix;
};
