/*
 * Restores what is known of a package on this device: free space, loaded ids, failed ids and list
 * version. A subclass names the model through packageModel(); execute() then does all the work in
 * one pass.
 */
#include "content/LoadLocalPackageDataCommand.h"

#include "content/PackageId.h"
#include "content/ResourcesDataModel.h"
#include "shell/ApplicationModel.h"
#include "shell/Debug.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QStorageInfo>

namespace {

// An element that is neither text nor number becomes an empty id; a value that is no array gives
// an empty list.
QStringList idsOf(const QJsonValue& value)
{
    QStringList ids;
    for (const QJsonValue& id : value.toArray())
        ids << PackageId::of(id);
    return ids;
}

} // namespace

void LoadLocalPackageDataCommand::execute()
{
    Debug::info(this, QStringLiteral("init"));
    ResourcesDataModel& model = packageModel();
    // The storage directory may not exist yet at the first start; its file
    // system is the one asked.
    const QString storage = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(storage);
    model.setSpaceAvailable(QStorageInfo(storage).bytesAvailable());

    // Stays empty when the file is missing or unusable, so the setters below still run and reset
    // the model's lists.
    QJsonObject record;
    QFile file(model.folderFile(ApplicationModel::DOWNLOADED_ASSET_IDS_FILENAME));
    if (file.open(QIODevice::ReadOnly)) {
        const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
        if (document.isObject())
            record = document.object();
        else
            Debug::error(this, QStringLiteral("Error parsing local asset sync"));
    }
    model.setAlreadyLoadedIDs(idsOf(record.value(QStringLiteral("downloaded"))));
    model.setPreviouslyMissingIDs(idsOf(record.value(QStringLiteral("failed"))));
    // Going through a variant lets a numeric version count too: 12 is read as "12", where a plain
    // toString() would give an empty text.
    const QString version = record.value(QStringLiteral("version")).toVariant().toString();
    model.setLocalJsonVersion(version.isEmpty() ? ResourcesDataModel::NO_VERSION : version);
    Debug::info(this, QStringLiteral("done"));
}
