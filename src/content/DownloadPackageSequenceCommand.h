#pragma once

#include "content/StreamedFileSink.h"
#include "content/SyncRecordWriter.h"
#include "platform/AsyncCommand.h"
#include "platform/Clock.h"

#include <QElapsedTimer>
#include <QJsonObject>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QNetworkReply;
class ResourcesDataModel;

// One download run of a package: every file of the model's delta, one at a
// time. Each file streams into a temporary file of this run at the top of the
// package folder while its digest is computed (both beside the UI thread, which only
// hands the bytes on; while they lag behind, the reply keeps the bytes and
// the network waits), and is renamed into place only when it matches the
// list. The sync record and the digest list are handed to the disk after
// every file, each replaced atomically, while the next file comes in; every
// end of the run waits for them. So a run that ends loses at most the file in
// flight, and a process killed outright at most that and the file just
// stored; a file the record names is always complete. A transfer that
// receives nothing for STALL_TIMEOUT_MS fails the run. A transfer is never
// written past the file's listed "size" or its Content-Length, whichever is
// smaller (without either, past the package's "size"): it is cut there and
// the file fails. A run that completes the package removes what earlier
// lists left in its folder: files and ids the current list does not name.
// Always completes with success: outcomes travel as notices and alerts.
class DownloadPackageSequenceCommand : public AsyncCommand
{
public:
    static constexpr qint64 STALL_TIMEOUT_MS = 30000;
    // What a reply holds unread before the network waits: with the sink's
    // bound, the memory one transfer takes.
    static constexpr qint64 READ_BUFFER_BYTES = 8 << 20;
    // The most the reply hands on at once.
    static constexpr qint64 SINK_CHUNK_BYTES = 1 << 20;
    // Files that came slower than this are logged while the asset model's
    // DEBUG_ASSET_SYNC_SPEED is on.
    static constexpr double SLOW_BYTES_PER_SECOND = 50 * 1024;
    static constexpr qint64 SLOW_MIN_BYTES = 5 * 1024;

    static inline const QString TIMEOUT_MESSAGE_ID = QStringLiteral("@strings/syncErrorBackendTimeout");
    static inline const QString UNREACHABLE_MESSAGE_ID = QStringLiteral("@strings/syncErrorCannotReachBackend");
    static inline const QString MISMATCH_MESSAGE_ID = QStringLiteral("@strings/syncErrorMD5Mismatch");
    static inline const QString WRITE_MESSAGE_ID = QStringLiteral("@strings/syncErrorCannotWriteFile");

    ~DownloadPackageSequenceCommand() override;
    void execute() override;

protected:
    virtual ResourcesDataModel& packageModel() const = 0;
    virtual QString completeType() const = 0;
    virtual QString failedType() const = 0;
    // The asset package needs every file to match its "hash"; the video
    // package checks a "hash" only where the list gives one.
    virtual bool requiresDigest() const = 0;
    // What "md5s.list" keeps for a stored file.
    virtual QJsonValue storedDigest(const QString& digest) const = 0;
    // Hooks of the package's notices.
    virtual void fileStored(const QJsonObject& /*entry*/) {}
    virtual void filesRemain(unsigned /*storedCount*/) {}
    virtual void bytesReceived(int /*index*/, qint64 /*bytes*/) {}
    // Whether a pause drops the file in flight (else it is finished, stored
    // and the run ends after it).
    virtual bool dropsFileOnPause() const = 0;
    // The user paused while a file was coming in, and it was dropped.
    virtual void pausedDuringFile() {}

    void storeProgress();
    // An end notice, sent once the lists handed over are stored.
    void send(const QString& type);
    void alert(const QString& messageId) const;
    void endRun();

private:
    QString targetOf(const QJsonObject& entry) const;
    bool prepareFile();
    QNetworkReply* request(const QString& id);
    void startTransfer();
    void requestNextEarly();
    void onBytes();
    void onMetaData();
    void onFinished();
    void completeTransfer();
    void onStall();
    void onPause();
    void failTransfer(const QString& reason);
    void finishFile(const StreamedFileSink::Result& result);
    bool matchesEntry(const QString& digest, qint64 size) const;
    const QJsonObject& storedDigests();
    void recordFailed(const QString& error) const;
    bool moveIntoPlace();
    void failFile(const QString& messageId);
    void failOversized(qint64 bytes, qint64 limit);
    // The bound of the file in flight: what its list entry and the package allow.
    qint64 listedLimit() const;
    bool completesPackage() const;
    void removeLeftovers();
    // After a handled file: true when the next one is to be requested.
    bool continueAfterFile();
    void requestNext();
    void abortReply();
    void dropTransfer();
    void restartStallTimer();
    void logSpeed(qint64 bytes) const;

    QObject _context;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    QStringList _ids;
    int _index = 0;
    QStringList _failed;
    QStringList _downloaded;
    qsizetype _mergedCount = 0; // of _downloaded, in the model's list
    QMap<QString, QJsonValue> _digests; // not yet in _storedDigests
    std::optional<QJsonObject> _storedDigests;
    QString _currentId;
    QJsonObject _entry;
    QString _target;
    QString _partial;
    QString _runTag;
    qint64 _limit = -1; // -1: no bound
    StreamedFileSink _sink{[this] { onBytes(); }};
    SyncRecordWriter _records{[this](const QString& error) { recordFailed(error); }};
    qint64 _received = 0;
    QNetworkReply* _reply = nullptr;
    // The next file's request, sent while this file is still being handled.
    QNetworkReply* _early = nullptr;
    QString _earlyId;
    bool _replyFinished = false;
    Clock::CallId _stallTimer = 0;
    int _pauseListener = 0;
    QElapsedTimer _fileTime;
};
