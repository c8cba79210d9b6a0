#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class CredentialFileSet;

// The app's storage directory as far as the user's files are concerned: the
// top level, the "backup" folder of a password change and the "staging"
// folder in which a new file set is made before it becomes current. Files
// are named only by parsed credential file names (prefix + part); any other
// name is refused. Every write replaces the file atomically with owner-only
// permissions and syncs its folder, so a crash leaves the old content or the
// new one, and a failure is reported.
class CredentialStorage
{
public:
    static inline const QString BACKUP_DIR = QStringLiteral("backup");
    static inline const QString STAGING_DIR = QStringLiteral("staging");

    enum class Folder { Top, Backup, Staging };

    // The platform's app data location.
    CredentialStorage();
    // Another root, for tests.
    explicit CredentialStorage(QString root);
    ~CredentialStorage();
    CredentialStorage(const CredentialStorage&) = delete;
    CredentialStorage& operator=(const CredentialStorage&) = delete;

    const QString& root() const { return _root; }
    QString folderPath(Folder folder) const;

    // Names of the files in a folder that parse as credential file names;
    // folders and every other name are left out.
    QStringList userFileNames(Folder folder) const;

    bool exists(Folder folder, const QString& fileName) const;
    std::optional<QByteArray> read(Folder folder, const QString& fileName) const;
    bool write(Folder folder, const QString& fileName, const QByteArray& bytes, QString* error = nullptr) const;
    bool remove(Folder folder, const QString& fileName) const;
    // Moves a file from one folder to another in one atomic step, replacing
    // the file there.
    bool move(Folder from, Folder to, const QString& fileName) const;

    // Creates the folder (and the root) when missing, and makes both
    // owner-only whether they existed or not. Parents of the root that this
    // creates are owner-only too; existing ones are left as they are.
    bool makeFolder(Folder folder) const;
    bool folderExists(Folder folder) const;
    // A folder below the root with everything in it; false when it does not
    // exist or cannot be removed.
    bool removeFolder(Folder folder) const;
    bool removeBackupFolder() const { return removeFolder(Folder::Backup); }

    // What an atomic write killed half-way leaves: its temporary beside the
    // target. Removed from every folder, and the folders made owner-only.
    void removeLeftovers() const;

    // A file of the storage root that is no credential file (the staging
    // manifest, the maintenance file): written the same safe way.
    bool writeRootFile(Folder folder, const QString& fileName, const QByteArray& bytes) const;
    std::optional<QByteArray> readRootFile(Folder folder, const QString& fileName) const;

    // A file that cannot be read any more is kept under a name of its own
    // (the name and `suffix`), which no credential file name matches.
    bool setAside(Folder folder, const QString& fileName, const QString& suffix) const;

    // Which of a user's file sets is current and which is being made.
    CredentialFileSet& fileSet() const { return *_fileSet; }

private:
    // The path of a credential file name inside its folder; nothing for any
    // other name.
    std::optional<QString> pathOf(Folder folder, const QString& fileName) const;
    bool writePath(Folder folder, const QString& path, const QByteArray& bytes, QString* error) const;

    QString _root;
    std::unique_ptr<CredentialFileSet> _fileSet;
};
