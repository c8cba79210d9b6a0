/*
 * Maps a list entry's names to a path within its package folder, or to an empty text as refusal.
 * resolve() and locate() share two stages: checkedRelative() judges the names as text, then
 * insideRoot() judges the place on disk with links resolved. The second stage needs the parent
 * folder to exist, which resolve() arranges and locate() merely expects.
 */
#include "content/PackagePath.h"

#include "shell/ApplicationModel.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// Shared by the naming, the cleanup and the reserved-name test, which must agree on what a
// transfer file is called.
const QString PARTIAL_PREFIX = QStringLiteral(".incoming");
const QString PARTIAL_SUFFIX = QStringLiteral(".part");

} // namespace

QString PackagePath::partialFile(const QString& folder, const QString& runTag)
{
    return QDir(folder).filePath(PARTIAL_PREFIX + QLatin1Char('-') + runTag + PARTIAL_SUFFIX);
}

// Matches the files of every run whatever the tag, so it belongs at a time when no transfer is
// writing.
void PackagePath::removePartialFiles(const QString& folder)
{
    const QDir dir(folder);
    // The names begin with a dot, so without the Hidden filter they would not be listed on Unix
    // systems.
    const QStringList names =
        dir.entryList({PARTIAL_PREFIX + QLatin1Char('*') + PARTIAL_SUFFIX}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names)
        QFile::remove(dir.filePath(name));
}

bool PackagePath::isSafePart(const QString& part)
{
    if (part.contains(QChar(0)) || part.startsWith(QLatin1Char('/')) || part.startsWith(QLatin1Char('\\')) ||
        QDir::isAbsolutePath(part))
        return false;
    // Both separators split on every platform, so "a\..\b" is refused as well. Only a whole
    // segment counts: "a..b" passes.
    const QStringList segments = part.split(QRegularExpression(QStringLiteral("[/\\\\]")));
    return !segments.contains(QStringLiteral(".."));
}

bool PackagePath::isReserved(const QString& path)
{
    // The lists' temporary files too (see SyncListFile).
    const QString relativePath = path.endsWith(QLatin1String(".new")) ? path.chopped(4) : path;
    // Whole relative paths are compared, so the same name in a subfolder is not reserved.
    return relativePath == ApplicationModel::DOWNLOADED_ASSET_IDS_FILENAME ||
           relativePath == ApplicationModel::REMOTE_JSON_FILENAME ||
           relativePath == ApplicationModel::MD5_OVERVIEW_FILENAME ||
           (path.startsWith(PARTIAL_PREFIX) && path.endsWith(PARTIAL_SUFFIX) && !path.contains(QLatin1Char('/')));
}

QString PackagePath::checkedRelative(const QString& subDirectory, const QString& fileName)
{
    if (fileName.isEmpty() || !isSafePart(fileName) || !isSafePart(subDirectory))
        return QString();
    // Cleaned before the reserved-name test, so that "./" in front of a list's name does not hide
    // it.
    const QString relative =
        QDir::cleanPath(subDirectory.isEmpty() ? fileName : subDirectory + QLatin1Char('/') + fileName);
    if (relative.isEmpty() || relative == QLatin1String(".") || isReserved(relative))
        return QString();
    return relative;
}

// The target below the canonical root once its folder's links are resolved,
// or empty when that leaves the root or names a link or a folder.
QString PackagePath::insideRoot(const QString& root, const QString& relative)
{
    const QString target = QDir(root).filePath(relative);
    // Empty when the parent does not exist. The slash in the prefix test below keeps a sibling
    // out: for root /data/pkg, /data/pkg2 does not match.
    const QString canonicalParent = QFileInfo(QFileInfo(target).path()).canonicalFilePath();
    if (canonicalParent.isEmpty() || (canonicalParent != root && !canonicalParent.startsWith(root + QLatin1Char('/'))))
        return QString();
    const QFileInfo existing(target);
    if (existing.isSymLink() || existing.isDir())
        return QString();
    return QDir(canonicalParent).filePath(existing.fileName());
}

QString PackagePath::resolve(const QString& folder, const QString& subDirectory, const QString& fileName)
{
    const QString relative = checkedRelative(subDirectory, fileName);
    if (relative.isEmpty() || !QDir().mkpath(folder))
        return QString();
    // Taken only after the folder was created, since a missing folder has no canonical path.
    const QString root = QFileInfo(folder).canonicalFilePath();
    if (!QDir().mkpath(QFileInfo(QDir(root).filePath(relative)).path()))
        return QString();
    return insideRoot(root, relative);
}

// Only the folders must exist: a missing file still gets its path, so the result does not prove
// that it is there.
QString PackagePath::locate(const QString& folder, const QString& subDirectory, const QString& fileName)
{
    const QString relative = checkedRelative(subDirectory, fileName);
    const QString root = QFileInfo(folder).canonicalFilePath();
    return relative.isEmpty() || root.isEmpty() ? QString() : insideRoot(root, relative);
}
