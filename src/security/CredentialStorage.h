#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// The app's storage directory as far as the user's files are concerned: the
// top level and the "backup" folder of a password change. Files are named
// only by parsed credential file names (prefix + part); any other name is
// refused. Every write replaces the file atomically with owner-only
// permissions, so a crash leaves the old content and a failure is reported.
class CredentialStorage
{
public:
    static inline const QString BACKUP_DIR = QStringLiteral("backup");

    enum class Folder { Top, Backup };

    // The platform's app data location.
    CredentialStorage();
    // Another root, for tests.
    explicit CredentialStorage(QString root);

    const QString& root() const { return _root; }
    QString folderPath(Folder folder) const;

    // Names of the files in a folder that parse as credential file names;
    // folders and every other name are left out.
    QStringList userFileNames(Folder folder) const;

    bool exists(Folder folder, const QString& fileName) const;
    std::optional<QByteArray> read(Folder folder, const QString& fileName) const;
    bool write(Folder folder, const QString& fileName, const QByteArray& bytes, QString* error = nullptr) const;
    bool remove(Folder folder, const QString& fileName) const;

    // Creates the folder (and the root) when missing, owner-only.
    bool makeFolder(Folder folder) const;
    bool folderExists(Folder folder) const;
    // The backup folder with everything in it; false when it does not exist
    // or cannot be removed.
    bool removeBackupFolder() const;

private:
    // The path of a credential file name inside its folder; nothing for any
    // other name.
    std::optional<QString> pathOf(Folder folder, const QString& fileName) const;

    QString _root;
};
