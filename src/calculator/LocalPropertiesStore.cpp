/*
 * Reads and writes Boolean flags in a JSON file, with no copy kept in memory: each call opens the
 * file again.
 */
#include "calculator/LocalPropertiesStore.h"

#include "shell/Debug.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

// A missing or malformed file gives an empty object.
QJsonObject readStore(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

} // namespace

LocalPropertiesStore::LocalPropertiesStore()
    : LocalPropertiesStore(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
{
}

LocalPropertiesStore::LocalPropertiesStore(QString folder) : _folder(std::move(folder)) {}

QString LocalPropertiesStore::filePath() const
{
    return QDir(_folder).filePath(NAME + QStringLiteral(".json"));
}

bool LocalPropertiesStore::flag(const QString& key) const
{
    return readStore(filePath()).value(key).toBool(false);
}

bool LocalPropertiesStore::setFlag(const QString& key, bool value)
{
    // The whole file is rewritten, so the other flags must be read first.
    QJsonObject store = readStore(filePath());
    store.insert(key, value);
    QDir().mkpath(_folder);
    // QSaveFile writes to a temporary file and replaces the old one only on commit(), so a failed
    // write leaves the former flags in place.
    QSaveFile file(filePath());
    if (file.open(QIODevice::WriteOnly) && file.write(QJsonDocument(store).toJson(QJsonDocument::Compact)) >= 0 &&
        file.commit())
        return true;
    Debug::log(QStringLiteral("LocalPropertiesStore: could not write ") + NAME, QStringLiteral("warning"));
    return false;
}
