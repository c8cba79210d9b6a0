#include "content/LoadLocalPackageDataCommand.h"

#include "content/ResourcesDataModel.h"
#include "shell/ApplicationModel.h"
#include "shell/Debug.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QStorageInfo>

void LoadLocalPackageDataCommand::execute()
{
    Debug::info(this, QStringLiteral("init"));
    ResourcesDataModel& model = packageModel();
    model.setFreeSpace(QStorageInfo(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).bytesAvailable());

    QJsonObject list;
    QFile file(QDir(model.folderPath()).filePath(ApplicationModel::DOWNLOADED_ASSET_IDS_FILENAME));
    if (file.open(QIODevice::ReadOnly))
        list = QJsonDocument::fromJson(file.readAll()).object();
    model.setLocalList(list);
    Debug::info(this, QStringLiteral("done"));
}
