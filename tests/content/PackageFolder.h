#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QTemporaryDir>

// A package folder as quorb-content-server serves it: files and their
// "remote.list", with each entry's digest made from its bytes unless given.
class PackageFolder
{
public:
    QString path() const { return _dir.path(); }

    // Adds a file and its entry; the entry's "hash" is the bytes' MD5.
    void add(const QString& id, const QString& subDirectory, const QString& fileName, const QByteArray& bytes);
    // Adds an entry as given, writing no file.
    void addEntry(const QJsonObject& entry) { _assets.append(entry); }
    // Writes "remote.list" with this version (none when empty), and with
    // each file's "size" in its entry when asked.
    void writeList(const QString& version = QStringLiteral("1"), bool withSizes = false);

    static QString md5(const QByteArray& bytes);

private:
    QTemporaryDir _dir;
    QJsonArray _assets;
    QHash<QString, qint64> _sizes; // of the files added, by id
    qint64 _size = 0;
};
