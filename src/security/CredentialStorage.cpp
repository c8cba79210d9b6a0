/*
 * Reads, writes, moves and removes users' files in the root folder and its backup and staging
 * subfolders. User file names go through pathOf(), which yields a path only for names that parse;
 * the manifest and similar files use writeRootFile() and readRootFile(), which have a simpler name
 * check. Writes make the folder first, go through SecureFileWriter and then sync the folder. The
 * storage also owns the CredentialFileSet, which refers back to it and decides which folder a
 * user's files are in.
 */
#include "security/CredentialStorage.h"

#include "security/CredentialFileName.h"
#include "security/CredentialFileSet.h"
#include "security/SecureFileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cstdio>

namespace {

constexpr auto OWNER_ONLY_DIR = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

// Creates the missing folders of `path` one by one, each owner-only, and
// makes `path` itself owner-only even when it existed.
bool makeOwnerOnlyDir(const QString& path)
{
    QStringList missing;
    // Climbs to the first folder that exists. With only /a present, /a/b/c gives /a/b and then
    // /a/b/c, so parents are made before children.
    for (QFileInfo info(path); !info.exists(); info = QFileInfo(info.absolutePath())) {
        missing.prepend(info.absoluteFilePath());
        // A root is its own parent, so without this test a missing one would keep the loop running
        // forever.
        if (info.isRoot())
            return false;
    }
    for (const QString& folder : std::as_const(missing)) {
        if (!QDir().mkdir(folder, OWNER_ONLY_DIR))
            return false;
        // The new entry is recorded in the parent, so that is the folder to sync.
        SecureFileWriter::syncFolder(QFileInfo(folder).absolutePath());
    }
    // A plain file at this path counts as existing in the loop above; isDir() refuses it here.
    return QFileInfo(path).isDir() && QFile::setPermissions(path, OWNER_ONLY_DIR);
}

// Files of the storage root besides the credential files that are written
// through a temporary.
const QStringList OTHER_SAFE_WRITTEN = {QStringLiteral("manifest"), QStringLiteral("maintenance.json")};
const QString DEMO_BACKEND_FILE_END = QStringLiteral("_backend_encrypted_data");

// QSaveFile's temporary of one of our files: the target's name, a point and
// six letters or digits.
bool isLeftoverTemporary(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf(u'.');
    // "manifest.aB3xY9" has 15 characters and its point at 8: 15 - 8 - 1 = 6 passes. A point at 0
    // would leave no target name.
    if (dot <= 0 || fileName.size() - dot - 1 != 6)
        return false;
    const QString target = fileName.left(dot);
    // The target must be a file of this storage, so a foreign file with a six-character ending is
    // kept.
    if (!CredentialFileName::parse(target) && !OTHER_SAFE_WRITTEN.contains(target)
        && !target.endsWith(DEMO_BACKEND_FILE_END))
        return false;
    for (qsizetype i = dot + 1; i < fileName.size(); ++i) {
        if (!fileName[i].isLetterOrNumber())
            return false;
    }
    return true;
}

}

CredentialStorage::CredentialStorage()
    : CredentialStorage(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
{
}

// The file set gets a reference to a storage still under construction; its constructor only stores
// it and must not call into it.
CredentialStorage::CredentialStorage(QString root)
    : _root(QDir::cleanPath(std::move(root))), _fileSet(std::make_unique<CredentialFileSet>(*this))
{
}

// Defined here, where CredentialFileSet is a complete type, because the owning pointer has to
// delete it.
CredentialStorage::~CredentialStorage() = default;

QString CredentialStorage::folderPath(Folder folder) const
{
    switch (folder) {
    case Folder::Top:
        return _root;
    case Folder::Backup:
        return _root + u'/' + BACKUP_DIR;
    case Folder::Staging:
        return _root + u'/' + STAGING_DIR;
    }
    return _root;
}

// A parsed prefix holds only a-z, 0-9, '-', '_' and '%', so it cannot bring a slash into the path.
std::optional<QString> CredentialStorage::pathOf(Folder folder, const QString& fileName) const
{
    if (!CredentialFileName::parse(fileName))
        return std::nullopt;
    return folderPath(folder) + u'/' + fileName;
}

// CredentialFileSet::restoreLeftBackup() dereferences parse() on these names unchecked, so a name
// that does not parse must never be listed.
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

// An empty file gives an empty array, while a refused name or a file that cannot be opened gives
// nothing.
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
    return writePath(folder, *path, bytes, error);
}

// Takes the path as given; write() and writeRootFile() check the name first. If only the last sync
// fails, the result is false although the new content is already in place.
bool CredentialStorage::writePath(Folder folder, const QString& path, const QByteArray& bytes, QString* error) const
{
    if (!makeFolder(folder)) {
        if (error)
            *error = QStringLiteral("cannot create the storage folder");
        return false;
    }
    if (!SecureFileWriter::writeFile(path, bytes, error))
        return false;
    // The rename is durable only once its folder is.
    return SecureFileWriter::syncFolder(folderPath(folder));
}

bool CredentialStorage::remove(Folder folder, const QString& fileName) const
{
    const auto path = pathOf(folder, fileName);
    // A missing file counts as a failure, so a caller that accepts absence asks exists() first, as
    // CredentialFileSet::apply() does.
    if (!path || !QFile::remove(*path))
        return false;
    SecureFileWriter::syncFolder(folderPath(folder));
    return true;
}

bool CredentialStorage::move(Folder from, Folder to, const QString& fileName) const
{
    const auto source = pathOf(from, fileName);
    const auto target = pathOf(to, fileName);
    if (!source || !target || !makeFolder(to))
        return false;
    // rename(2) replaces the target atomically; QFile::rename would not.
    if (std::rename(QFile::encodeName(*source).constData(), QFile::encodeName(*target).constData()) != 0)
        return false;
    // The target is synced first, so the new entry is durable before the old one's removal. A
    // failed sync gives false after the file has moved; apply() then keeps the staging folder, and
    // its next run skips that file.
    return SecureFileWriter::syncFolder(folderPath(to)) && SecureFileWriter::syncFolder(folderPath(from));
}

bool CredentialStorage::makeFolder(Folder folder) const
{
    // The root is tightened to owner-only as well, even when a subfolder is asked for.
    return makeOwnerOnlyDir(_root) && makeOwnerOnlyDir(folderPath(folder));
}

bool CredentialStorage::folderExists(Folder folder) const
{
    return QFileInfo(folderPath(folder)).isDir();
}

bool CredentialStorage::removeFolder(Folder folder) const
{
    // The top level holds the current files and both other folders.
    if (folder == Folder::Top)
        return false;
    QDir dir(folderPath(folder));
    // A folder that is not there gives false, which is why CredentialFileSet::begin() asks
    // folderExists() first.
    if (!dir.exists() || !dir.removeRecursively())
        return false;
    SecureFileWriter::syncFolder(_root);
    return true;
}

// Must not run during a write: the temporary in use would match and be deleted.
void CredentialStorage::removeLeftovers() const
{
    for (const Folder folder : {Folder::Top, Folder::Backup, Folder::Staging}) {
        if (!folderExists(folder))
            continue;
        // Called on an existing folder to put its owner-only permissions back.
        makeFolder(folder);
        QDir dir(folderPath(folder));
        for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden)) {
            if (isLeftoverTemporary(name))
                dir.remove(name);
        }
    }
}

bool CredentialStorage::writeRootFile(Folder folder, const QString& fileName, const QByteArray& bytes) const
{
    // These names need not parse, so this check keeps them inside the folder: no slash, and no
    // leading point, which also rules out "..".
    if (fileName.contains(u'/') || fileName.startsWith(u'.'))
        return false;
    return writePath(folder, folderPath(folder) + u'/' + fileName, bytes, nullptr);
}

std::optional<QByteArray> CredentialStorage::readRootFile(Folder folder, const QString& fileName) const
{
    if (fileName.contains(u'/') || fileName.startsWith(u'.'))
        return std::nullopt;
    QFile file(folderPath(folder) + u'/' + fileName);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

bool CredentialStorage::setAside(Folder folder, const QString& fileName, const QString& suffix) const
{
    const auto source = pathOf(folder, fileName);
    // If the new name still parsed, userFileNames() would list the file set aside as a user's file
    // again.
    if (!source || suffix.contains(u'/') || CredentialFileName::parse(fileName + suffix))
        return false;
    const QString target = *source + suffix;
    // The file stays in its folder, so one sync is enough. An existing target would be replaced,
    // so the suffix has to be unique.
    if (std::rename(QFile::encodeName(*source).constData(), QFile::encodeName(target).constData()) != 0)
        return false;
    return SecureFileWriter::syncFolder(folderPath(folder));
}
