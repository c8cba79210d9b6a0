#include "security/CredentialStorage.h"

#include "security/CredentialFileName.h"
#include "security/SecureFileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

constexpr auto OWNER_ONLY_DIR = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

bool makeOwnerOnlyDir(const QString& path)
{
    if (QFileInfo(path).isDir())
        return true;
    return QDir().mkpath(path) && QFile::setPermissions(path, OWNER_ONLY_DIR);
}

}

CredentialStorage::CredentialStorage()
    : CredentialStorage(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
{
}

CredentialStorage::CredentialStorage(QString root) : _root(QDir::cleanPath(std::move(root))) {}

QString CredentialStorage::folderPath(Folder folder) const
{
    return folder == Folder::Top ? _root : _root + u'/' + BACKUP_DIR;
}

std::optional<QString> CredentialStorage::pathOf(Folder folder, const QString& fileName) const
{
    if (!CredentialFileName::parse(fileName))
        return std::nullopt;
    return folderPath(folder) + u'/' + fileName;
}

QStringList CredentialStorage::userFileNames(Folder folder) const
{
    QStringList names;
    const auto entries = QDir(folderPath(folder)).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const auto& name : entries) {
        if (CredentialFileName::parse(name))
            names << name;
    }
    return names;
}

bool CredentialStorage::exists(Folder folder, const QString& fileName) const
{
    const auto path = pathOf(folder, fileName);
    return path && QFileInfo(*path).isFile();
}

std::optional<QByteArray> CredentialStorage::read(Folder folder, const QString& fileName) const
{
    const auto path = pathOf(folder, fileName);
    if (!path)
        return std::nullopt;
    QFile file(*path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

bool CredentialStorage::write(Folder folder, const QString& fileName, const QByteArray& bytes, QString* error) const
{
    const auto path = pathOf(folder, fileName);
    if (!path) {
        if (error)
            *error = QStringLiteral("not a credential file name");
        return false;
    }
    if (!makeFolder(folder)) {
        if (error)
            *error = QStringLiteral("cannot create the storage folder");
        return false;
    }
    return SecureFileWriter::writeFile(*path, bytes, error);
}

bool CredentialStorage::remove(Folder folder, const QString& fileName) const
{
    const auto path = pathOf(folder, fileName);
    return path && QFile::remove(*path);
}

bool CredentialStorage::makeFolder(Folder folder) const
{
    return makeOwnerOnlyDir(_root) && makeOwnerOnlyDir(folderPath(folder));
}

bool CredentialStorage::folderExists(Folder folder) const
{
    return QFileInfo(folderPath(folder)).isDir();
}

bool CredentialStorage::removeBackupFolder() const
{
    QDir backup(folderPath(Folder::Backup));
    return backup.exists() && backup.removeRecursively();
}
