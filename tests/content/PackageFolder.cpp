/*
 * Builds a package folder on disk: each added file is written at once and its entry kept in
 * memory, and writeList then turns the entries into "remote.list". Entries added after that call
 * reach the list only when it is called again.
 */
#include "content/PackageFolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonDocument>

QString PackageFolder::md5(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

void PackageFolder::add(const QString& id, const QString& subDirectory, const QString& fileName,
                        const QByteArray& bytes)
{
    const QString folder = subDirectory.isEmpty() ? path() : QDir(path()).filePath(subDirectory);
    QDir().mkpath(folder);
    QFile file(QDir(folder).filePath(fileName));
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    // Counts bytes over all add calls; writeList gives the sum as the package's size, so entries
    // from addEntry add nothing to it.
    _size += bytes.size();
    _sizes.insert(id, bytes.size());
    QJsonObject entry{{"id", id}, {"hash", md5(bytes)}, {"filename", fileName}};
    if (!subDirectory.isEmpty())
        entry.insert("subDirectory", subDirectory);
    _assets.append(entry);
}

void PackageFolder::writeList(const QString& version, bool withSizes)
{
    QJsonArray assets;
    for (const QJsonValue& value : std::as_const(_assets)) {
        QJsonObject entry = value.toObject();
        const QString id = entry.value("id").toString();
        // An entry from addEntry has no known size unless a file was added under the same id.
        if (withSizes && _sizes.contains(id))
            entry.insert("size", _sizes.value(id));
        assets.append(entry);
    }
    QJsonObject list{{"size", _size}, {"assets", assets}};
    if (!version.isEmpty())
        list.insert("version", version);
    QFile file(QDir(path()).filePath(QStringLiteral("remote.list")));
    file.open(QIODevice::WriteOnly);
    file.write(QJsonDocument(list).toJson());
}
