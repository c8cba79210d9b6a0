#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

// The state of one download package (the wizard's assets or the videos): what
// the device holds according to its stored list, what the backend's list
// offers, and what is still missing.
class ResourcesDataModel
{
public:
    // The version of a package of which no list was stored.
    static inline const QString NO_VERSION = QStringLiteral("NV");

    virtual ~ResourcesDataModel();

    // The package's folder below the storage directory ("assets/", "videos/").
    virtual QString folderName() const = 0;
    QString folderPath() const;

    qint64 freeSpace() const { return _freeSpace; }
    void setFreeSpace(qint64 bytes) { _freeSpace = bytes; }

    // The stored list: "downloaded" and "failed" ids and the "version". An
    // empty object stands for a missing or unreadable list.
    void setLocalList(const QJsonObject& list);
    const QStringList& downloadedIds() const { return _downloadedIds; }
    const QStringList& failedIds() const { return _failedIds; }
    const QString& localVersion() const { return _localVersion; }

    // The backend's list ("version", "size", "assets" with "id"). Returns
    // whether its version differs from the stored one.
    bool setRemoteList(const QJsonObject& list);
    const QJsonObject& remoteList() const { return _remoteList; }
    // Ids of the remote list that the device does not hold yet.
    const QStringList& missingIds() const { return _missingIds; }
    qint64 remoteSize() const { return _remoteList.value(QStringLiteral("size")).toInteger(); }

    // No remote list could be had this time; what is known stays as it was.
    void goOffline();
    bool offline() const { return _offline; }

    // Every file of the known remote list is on the device.
    bool assetsComplete() const;

private:
    void computeMissing();

    qint64 _freeSpace = 0;
    QStringList _downloadedIds;
    QStringList _failedIds;
    QString _localVersion = NO_VERSION;
    QJsonObject _remoteList;
    QStringList _missingIds;
    bool _offline = false;
};
