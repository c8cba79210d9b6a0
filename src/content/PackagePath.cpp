#include "content/PackagePath.h"

#include "shell/ApplicationModel.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {
const QString PARTIAL_NAME = QStringLiteral(".incoming.part");
}

QString PackagePath::partialFile(const QString& folder)
{
    return QDir(folder).filePath(PARTIAL_NAME);
}

bool PackagePath::isSafePart(const QString& part)
{
    if (part.contains(QChar(0)) || part.startsWith(QLatin1Char('/')) || part.startsWith(QLatin1Char('\\')) ||
        QDir::isAbsolutePath(part))
        return false;
    const QStringList segments = part.split(QRegularExpression(QStringLiteral("[/\\\\]")));
    return !segments.contains(QStringLiteral(".."));
}

bool PackagePath::isReserved(const QString& path)
{
    // The lists' temporary files too (see SyncListFile).
    const QString relativePath = path.endsWith(QLatin1String(".new")) ? path.chopped(4) : path;
    return relativePath == ApplicationModel::DOWNLOADED_ASSET_IDS_FILENAME ||
           relativePath == ApplicationModel::REMOTE_JSON_FILENAME ||
           relativePath == ApplicationModel::MD5_OVERVIEW_FILENAME || relativePath == PARTIAL_NAME;
}

QString PackagePath::resolve(const QString& folder, const QString& subDirectory, const QString& fileName)
{
    if (fileName.isEmpty() || !isSafePart(fileName) || !isSafePart(subDirectory))
        return QString();
    const QString relative =
        QDir::cleanPath(subDirectory.isEmpty() ? fileName : subDirectory + QLatin1Char('/') + fileName);
    if (relative.isEmpty() || relative == QLatin1String(".") || isReserved(relative))
        return QString();

    if (!QDir().mkpath(folder))
        return QString();
    const QString root = QFileInfo(folder).canonicalFilePath();
    const QString target = QDir(root).filePath(relative);
    const QString parent = QFileInfo(target).path();
    if (!QDir().mkpath(parent))
        return QString();
    const QString canonicalParent = QFileInfo(parent).canonicalFilePath();
    if (canonicalParent != root && !canonicalParent.startsWith(root + QLatin1Char('/')))
        return QString();
    const QFileInfo existing(target);
    if (existing.isSymLink() || existing.isDir())
        return QString();
    return QDir(canonicalParent).filePath(existing.fileName());
}
