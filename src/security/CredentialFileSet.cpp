#include "security/CredentialFileSet.h"

#include "security/CredentialFileName.h"
#include "shell/Debug.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using Folder = CredentialStorage::Folder;

const QString FIELD_PREFIX = QStringLiteral("prefix");
const QString FIELD_STATE = QStringLiteral("state");
const QString FIELD_PARTS = QStringLiteral("parts");
const QString STATE_COMPLETE = QStringLiteral("complete");
const QString STATE_COMMITTED = QStringLiteral("committed");

}

CredentialFileSet::CredentialFileSet(const CredentialStorage& storage) : _storage(storage) {}

CredentialStorage::Folder CredentialFileSet::folderFor(const QString& prefix) const
{
    return usesPending(prefix) ? Folder::Staging : Folder::Top;
}

bool CredentialFileSet::begin(const QString& prefix)
{
    // A pending set in use has not been settled (the record came from the
    // stored copy): it may be the only one that opens, so it is not replaced.
    if (usesPending(prefix))
        return false;
    if (_storage.folderExists(Folder::Staging) && !_storage.removeFolder(Folder::Staging))
        return false;
    if (!_storage.makeFolder(Folder::Staging))
        return false;
    _activePrefix = prefix;
    return true;
}

bool CredentialFileSet::markComplete()
{
    if (_activePrefix.isEmpty())
        return false;
    return writeManifest({_activePrefix, State::Complete, stagedParts(_activePrefix)});
}

bool CredentialFileSet::commit()
{
    const auto staged = readManifest();
    if (_activePrefix.isEmpty() || !staged || staged->prefix != _activePrefix)
        return false;
    // Files written since the set was marked complete (the record fetched by
    // a login with the pending set) belong to it too.
    const Manifest committed{_activePrefix, State::Committed, stagedParts(_activePrefix)};
    if (!writeManifest(committed))
        return false;
    _activePrefix.clear();
    return apply(committed);
}

void CredentialFileSet::abandon(bool backendTookKey)
{
    const auto staged = readManifest();
    if (staged && staged->state == State::Committed)
        apply(*staged);
    else if ((!staged || !backendTookKey) && _storage.folderExists(Folder::Staging))
        _storage.removeFolder(Folder::Staging);
    _activePrefix.clear();
}

void CredentialFileSet::recover()
{
    _activePrefix.clear();
    if (_storage.folderExists(Folder::Staging)) {
        const auto staged = readManifest();
        if (!staged) {
            Debug::info(this, QStringLiteral("Dropping an unfinished new file set."));
            _storage.removeFolder(Folder::Staging);
        } else if (staged->state == State::Committed) {
            Debug::info(this, QStringLiteral("Finishing an interrupted change of the user's files."));
            if (apply(*staged))
                _storage.removeBackupFolder();
        } else {
            Debug::info(this, QStringLiteral("A new file set waits for its first login."));
        }
    }
    restoreLeftBackup();
}

bool CredentialFileSet::hasPending(const QString& prefix) const
{
    const auto staged = readManifest();
    return staged && staged->state == State::Complete && staged->prefix == prefix;
}

void CredentialFileSet::settle(const QString& prefix)
{
    if (usesPending(prefix)) {
        if (!commit())
            Debug::error(this, QStringLiteral("Error making the new file set current."));
        return;
    }
    if (hasPending(prefix)) {
        Debug::info(this, QStringLiteral("The backend knows the current keys; dropping the pending file set."));
        _storage.removeFolder(Folder::Staging);
    }
}

std::optional<CredentialFileSet::Manifest> CredentialFileSet::readManifest() const
{
    const auto bytes = _storage.readRootFile(Folder::Staging, MANIFEST_NAME);
    if (!bytes)
        return std::nullopt;
    const QJsonObject object = QJsonDocument::fromJson(*bytes).object();
    Manifest manifest;
    manifest.prefix = object.value(FIELD_PREFIX).toString();
    const QString state = object.value(FIELD_STATE).toString();
    if (!CredentialFileName::isPrefix(manifest.prefix) || (state != STATE_COMPLETE && state != STATE_COMMITTED))
        return std::nullopt;
    manifest.state = state == STATE_COMMITTED ? State::Committed : State::Complete;
    for (const auto& part : object.value(FIELD_PARTS).toArray()) {
        if (CredentialFileName::PARTS.contains(part.toString()))
            manifest.parts << part.toString();
    }
    return manifest;
}

bool CredentialFileSet::writeManifest(const Manifest& manifest) const
{
    const QJsonObject object{
        {FIELD_PREFIX, manifest.prefix},
        {FIELD_STATE, manifest.state == State::Committed ? STATE_COMMITTED : STATE_COMPLETE},
        {FIELD_PARTS, QJsonArray::fromStringList(manifest.parts)},
    };
    return _storage.writeRootFile(Folder::Staging, MANIFEST_NAME, QJsonDocument(object).toJson(QJsonDocument::Compact));
}

QStringList CredentialFileSet::stagedParts(const QString& prefix) const
{
    QStringList parts;
    for (const auto& part : CredentialFileName::PARTS) {
        if (_storage.exists(Folder::Staging, prefix + part))
            parts << part;
    }
    return parts;
}

// Moves the staged files over the current ones and removes the current files
// the new set does not hold. Each move is atomic and a file already moved is
// skipped, so running this again after a crash finishes the same change.
// A file that cannot be moved keeps the staging folder with its committed
// manifest, so the next boot tries again.
bool CredentialFileSet::apply(const Manifest& manifest) const
{
    bool moved = true;
    for (const auto& part : CredentialFileName::PARTS) {
        const QString name = manifest.prefix + part;
        if (manifest.parts.contains(part)) {
            if (_storage.exists(Folder::Staging, name) && !_storage.move(Folder::Staging, Folder::Top, name)) {
                Debug::error(this, "Error moving the new file " + part + ".");
                moved = false;
            }
        } else if (_storage.exists(Folder::Top, name) && !_storage.remove(Folder::Top, name)) {
            Debug::error(this, "Error deleting the old file " + part + ".");
        }
    }
    if (moved)
        _storage.removeFolder(Folder::Staging);
    return moved;
}

// A backup whose user has no registered files at the top level is the only
// copy of them (a change interrupted by an earlier version of the app, which
// deleted the files first): it goes back. Any other backup copies current
// files and stays until the next change replaces it.
void CredentialFileSet::restoreLeftBackup() const
{
    QStringList orphaned;
    const QStringList names = _storage.userFileNames(Folder::Backup);
    for (const QString& name : names) {
        const QString prefix = CredentialFileName::parse(name)->prefix;
        if (!_storage.exists(Folder::Top, prefix + CredentialFileName::REGISTRATION_PARTS.first()))
            orphaned << prefix;
    }
    for (const QString& name : names) {
        if (!orphaned.contains(CredentialFileName::parse(name)->prefix))
            continue;
        Debug::info(this, QStringLiteral("Restoring files left in the backup."));
        _storage.move(Folder::Backup, Folder::Top, name);
    }
}
