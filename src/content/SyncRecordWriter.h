#pragma once

#include "platform/SerialWorker.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <functional>
#include <mutex>
#include <optional>

// Stores a package's digest list and sync record on a thread of its own, so
// that a run goes on with its next file while the disk takes them (replacing
// a list file can wait for the file system's journal). Each store() hands
// over the newest state of both; a state still waiting when a newer one comes
// is dropped, so a run of many small files rewrites its lists about as often
// as the disk allows rather than once per file. Every list is replaced in one
// step, the digest list first, and a record only ever names files that were
// in place when it was handed over: after a crash every file it lists as done
// is complete. Write errors reach `failed` on the owner's thread. Destroying
// the writer first stores what waits.
class SyncRecordWriter
{
public:
    explicit SyncRecordWriter(std::function<void(const QString& error)> failed);
    ~SyncRecordWriter();
    SyncRecordWriter(const SyncRecordWriter&) = delete;
    SyncRecordWriter& operator=(const SyncRecordWriter&) = delete;

    void store(const QString& digestsPath, const QJsonObject& digests, const QString& recordPath,
               const QJsonObject& record);
    // Returns once everything handed over is stored.
    void waitUntilStored();

private:
    struct State
    {
        QString digestsPath;
        QJsonObject digests;
        QString recordPath;
        QJsonObject record;
    };

    void writeWaiting();
    bool write(const QString& path, const QJsonObject& object);

    QObject _context; // first in, last out: pending error reports die with it
    std::function<void(const QString&)> _failed;
    std::mutex _mutex;
    std::optional<State> _waiting; // under _mutex
    // Last: destroyed first, so no job outlives what it works on.
    SerialWorker _worker;
};
