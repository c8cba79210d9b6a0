#include "content/ResourcesDataModel.h"

#include <QDir>
#include <QJsonArray>
#include <QStandardPaths>

namespace {

QStringList textsOf(const QJsonValue& value)
{
    QStringList texts;
    for (const QJsonValue& entry : value.toArray())
        texts << (entry.isString() ? entry.toString() : QString::number(entry.toInteger()));
    return texts;
}

QStringList remoteIdsOf(const QJsonObject& list)
{
    QStringList ids;
    for (const QJsonValue& asset : list.value(QStringLiteral("assets")).toArray()) {
        const QJsonValue id = asset.toObject().value(QStringLiteral("id"));
        ids << (id.isString() ? id.toString() : QString::number(id.toInteger()));
    }
    return ids;
}

} // namespace

ResourcesDataModel::~ResourcesDataModel() = default;

QString ResourcesDataModel::folderPath() const
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(folderName());
}

void ResourcesDataModel::setLocalList(const QJsonObject& list)
{
    _downloadedIds = textsOf(list.value(QStringLiteral("downloaded")));
    _failedIds = textsOf(list.value(QStringLiteral("failed")));
    const QJsonValue version = list.value(QStringLiteral("version"));
    _localVersion = version.isString() && !version.toString().isEmpty() ? version.toString() : NO_VERSION;
    computeMissing();
}

bool ResourcesDataModel::setRemoteList(const QJsonObject& list)
{
    _remoteList = list;
    _offline = false;
    computeMissing();
    const QJsonValue version = list.value(QStringLiteral("version"));
    const QString remoteVersion = version.isString() ? version.toString() : version.toVariant().toString();
    return remoteVersion != _localVersion;
}

void ResourcesDataModel::goOffline()
{
    _offline = true;
}

bool ResourcesDataModel::assetsComplete() const
{
    return !remoteIdsOf(_remoteList).isEmpty() && _missingIds.isEmpty();
}

void ResourcesDataModel::computeMissing()
{
    _missingIds.clear();
    for (const QString& id : remoteIdsOf(_remoteList))
        if (!_downloadedIds.contains(id))
            _missingIds << id;
}
