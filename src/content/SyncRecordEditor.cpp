/*
 * Moves ids from done to failed in a package folder's two JSON lists, reading each whole, changing
 * it in memory and replacing it through SyncListFile. The digest list goes first, and the record
 * is left untouched if that write fails.
 */
#include "content/SyncRecordEditor.h"

#include "content/PackageId.h"
#include "content/SyncListFile.h"
#include "shell/ApplicationModel.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// A file that cannot be opened or parsed gives an empty object, so callers need no separate error
// path.
QJsonObject readObject(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

bool writeObject(const QString& path, const QJsonObject& object, QString* error)
{
    return SyncListFile::write(path, QJsonDocument(object).toJson(QJsonDocument::Compact), error);
}

} // namespace

bool SyncRecordEditor::forget(const QString& folder, const QStringList& ids, QString* error)
{
    const QDir dir(folder);
    const QString digestsPath = dir.filePath(ApplicationModel::MD5_OVERVIEW_FILENAME);
    if (QFile::exists(digestsPath)) {
        QJsonObject digests = readObject(digestsPath);
        for (const QString& id : ids)
            digests.remove(id);
        if (!writeObject(digestsPath, digests, error))
            return false;
    }
    const QString recordPath = dir.filePath(ApplicationModel::DOWNLOADED_ASSET_IDS_FILENAME);
    QJsonObject record = readObject(recordPath);
    QJsonArray downloaded;
    // With downloaded 1, 2, 3, failed 2 and ids 2, 4, the lists become 1, 3 and 2, 4: an id joins
    // failed even if it was not in downloaded, and not twice.
    for (const QJsonValue& id : record.value(QStringLiteral("downloaded")).toArray())
        if (!ids.contains(PackageId::of(id)))
            downloaded.append(id);
    QJsonArray failed = record.value(QStringLiteral("failed")).toArray();
    for (const QString& id : ids)
        if (!failed.contains(id))
            failed.append(id);
    record.insert(QStringLiteral("downloaded"), downloaded);
    record.insert(QStringLiteral("failed"), failed);
    return writeObject(recordPath, record, error);
}
