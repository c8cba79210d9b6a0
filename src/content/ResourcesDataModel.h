#pragma once

#include "content/PackageList.h"
#include "content/StoredFileCheck.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class EventBus;
class Injector;
class QNetworkAccessManager;

// The sync state of one download package (the wizard's assets or the
// videos): the current remote list and its delta, the stored record, the
// version check and the flags the sync control works with. The two package
// models differ only in the hooks at the end.
class ResourcesDataModel
{
public:
    // The version of a list or record that names none.
    static inline const QString NO_VERSION = QStringLiteral("NV");

    static inline const QString ASSET_FILELIST_ENDPOINT = QStringLiteral("/v1/file/stage3de/");
    static inline const QString VIDEOS_FILELIST_ENDPOINT = QStringLiteral("/v1/file/videos/");
    static inline const QString GET_FILE_ENDPOINT = QStringLiteral("/v1/file/");
    static inline const QString ASSET_FILE_DIRECTORY = QStringLiteral("assets/");
    static inline const QString VIDEO_FILE_DIRECTORY = QStringLiteral("videos/");

    explicit ResourcesDataModel(Injector& injector);
    virtual ~ResourcesDataModel();
    ResourcesDataModel(const ResourcesDataModel&) = delete;
    ResourcesDataModel& operator=(const ResourcesDataModel&) = delete;

    // The package folder in the storage directory, and a file in it.
    QString folderPath() const;
    QString folderFile(const QString& name) const;

    // The most a remote list may hold: thousands of entries take well under
    // a megabyte, and a larger answer is refused before it is held whole.
    static constexpr qint64 MAX_LIST_BYTES = 16 << 20;

    const QJsonObject& remoteAssetsObject() const { return _remoteAssetsObject; }
    // The entries of the current list that may be loaded.
    const PackageList& packageList() const { return _packageList; }
    const QStringList& allRemoteIDs() const { return _allRemoteIDs; }
    const QStringList& toBeLoadedIDs() const { return _toBeLoadedIDs; }
    void setToBeLoadedIDs(const QStringList& ids) { _toBeLoadedIDs = ids; }
    void addToBeLoadedID(const QString& id) { _toBeLoadedIDs << id; }
    const QStringList& alreadyLoadedIDs() const { return _alreadyLoadedIDs; }
    void setAlreadyLoadedIDs(const QStringList& ids) { _alreadyLoadedIDs = ids; }
    const QStringList& previouslyMissingIDs() const { return _previouslyMissingIDs; }
    void setPreviouslyMissingIDs(const QStringList& ids);
    const QString& localJsonVersion() const { return _localJsonVersion; }
    void setLocalJsonVersion(const QString& version) { _localJsonVersion = version; }
    const QString& remoteJsonVersion() const { return _remoteJsonVersion; }
    // Runs the version check: a version other than the local one clears
    // assetsComplete and sends the package's version notice.
    void setRemoteJsonVersion(const QString& version);
    bool assetsComplete() const { return _assetsComplete; }
    void setAssetsComplete(bool complete) { _assetsComplete = complete; }
    qint64 spaceAvailable() const { return _spaceAvailable; }
    void setSpaceAvailable(qint64 bytes) { _spaceAvailable = bytes; }
    unsigned totalFileCount() const { return _totalFileCount; }
    bool isActive() const { return _isActive; }
    // Clearing it tells every pause listener at once, so that a transfer in
    // flight stops without waiting for its next bytes.
    void setIsActive(bool active);
    bool dataAvailable() const { return _dataAvailable; }
    bool clickAllowed() const { return _clickAllowed; }
    void setClickAllowed(bool allowed) { _clickAllowed = allowed; }

    // One run per package, from the moment it is asked for until it has
    // ended: the run holds the ticket, and while it does no other one is
    // handed out (null instead).
    std::shared_ptr<void> claimRun();
    bool hasRun() const { return !_run.expired(); }

    // Whether the stored files were read and compared with the list once
    // since the start; until then the package does not count as complete.
    bool storedFilesChecked() const { return _storedFilesChecked; }
    // The files the record names as stored, with what the list says of them.
    QList<StoredFile> storedFilesToCheck() const;
    // The check's outcome: the ids whose files do not match load again.
    void takeStoredFileCheck(const QStringList& mismatched);
    // Forgets files found broken after the check (a video that cannot be
    // played): they count as failed and load again.
    void forgetStoredFiles(const QStringList& ids);

    // An entry's folder below the package folder ("subDirectory" or none).
    QString subDirectoryOf(const QJsonObject& entry) const;
    // The path of an entry's file, without creating anything; empty when it
    // may not lie there.
    QString storedPathOf(const QJsonObject& entry) const;

    // A listener of isActive going from set to clear; the returned id
    // removes it again.
    int addPauseListener(std::function<void()> listener);
    void removePauseListener(int id);

    // Starts a fresh delta: no remote ids, nothing to load.
    void init();
    // The stored list in place of an unreachable backend; without one no
    // list is known.
    void initOffline();
    // Stores a received list and takes its size, count, version and ids.
    void storeAssetJSON(const QByteArray& jsonString);
    void createDeltaIDs();
    // The entry of the current list with this id (the last of several), or
    // an empty object.
    QJsonObject getFileData(const QString& id) const;

    // Whether a text is a package list: a JSON object with an "assets"
    // array, of at most MAX_LIST_BYTES.
    static bool isPackageList(const QByteArray& text);

    // The connection the list fetch and the runs of this package share; its
    // requests end with the model. As the backend's clients, it follows a
    // redirect only within the same scheme, host and port.
    QNetworkAccessManager& network();
    EventBus& bus() const { return _bus; }

protected:
    qint64 packageSize() const { return _packageSize; }

    // Package differences.
    virtual QString folderName() const = 0;
    virtual QString versionMismatchType() const = 0;
    virtual bool lacksSpace() const = 0;
    // The asset package also reloads files whose stored digest differs, and
    // loads in text order of the ids.
    virtual bool checksDigests() const = 0;
    // The asset package places its files by their "subDirectory".
    virtual bool usesSubDirectories() const = 0;

private:
    void addDigestMismatches();
    void sortDelta();

    EventBus& _bus;
    std::unique_ptr<QNetworkAccessManager> _network;
    QJsonObject _remoteAssetsObject;
    PackageList _packageList;
    QStringList _allRemoteIDs;
    QStringList _toBeLoadedIDs;
    QStringList _alreadyLoadedIDs;
    QStringList _previouslyMissingIDs;
    QString _localJsonVersion = NO_VERSION;
    QString _remoteJsonVersion = NO_VERSION;
    bool _assetsComplete = false;
    qint64 _spaceAvailable = 0;
    qint64 _packageSize = 0;
    unsigned _totalFileCount = 0;
    bool _isActive = false;
    bool _dataAvailable = false;
    bool _clickAllowed = true;
    std::weak_ptr<void> _run;
    bool _storedFilesChecked = false;
    // What the last delta found: nothing to load, an unchanged version and
    // no refused entry; complete once the stored files are checked too.
    bool _completeOnceChecked = false;
    std::vector<std::pair<int, std::function<void()>>> _pauseListeners;
    int _nextListenerId = 1;
};
