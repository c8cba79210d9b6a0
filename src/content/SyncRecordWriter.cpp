/*
 * Passes the newest state from store() to a worker through the single slot _waiting, which _mutex
 * guards, and sends write errors back through _context.
 */
#include "content/SyncRecordWriter.h"

#include "content/SyncListFile.h"

#include <QJsonDocument>
#include <QMetaObject>
#include <future>

SyncRecordWriter::SyncRecordWriter(std::function<void(const QString& error)> failed) : _failed(std::move(failed))
{
}

SyncRecordWriter::~SyncRecordWriter()
{
    waitUntilStored();
}

void SyncRecordWriter::store(const QString& digestsPath, const QJsonObject& digests, const QString& recordPath,
                             const QJsonObject& record)
{
    bool jobWaits = false;
    {
        std::lock_guard lock(_mutex);
        // A filled slot means a posted job has yet to take it. If B and C arrive while A is being
        // written, B posts a job, C replaces B, and that job writes C.
        jobWaits = _waiting.has_value();
        _waiting = State{digestsPath, digests, recordPath, record};
    }
    if (!jobWaits)
        _worker.post([this] { writeWaiting(); });
}

void SyncRecordWriter::waitUntilStored()
{
    std::promise<void> stored;
    // This job queues behind the earlier ones, so its turn means they have ended, whether or not
    // their writes succeeded.
    _worker.post([&stored] { stored.set_value(); });
    stored.get_future().wait();
}

void SyncRecordWriter::writeWaiting()
{
    std::optional<State> state;
    {
        std::lock_guard lock(_mutex);
        // Emptying the slot under the lock keeps the slow write outside it.
        state.swap(_waiting);
    }
    if (!state)
        return;
    if (write(state->digestsPath, state->digests))
        write(state->recordPath, state->record);
}

bool SyncRecordWriter::write(const QString& path, const QJsonObject& object)
{
    QString error;
    if (SyncListFile::write(path, QJsonDocument(object).toJson(QJsonDocument::Compact), &error))
        return true;
    QMetaObject::invokeMethod(
        &_context, [this, error = path + QStringLiteral(": ") + error] { _failed(error); }, Qt::QueuedConnection);
    return false;
}
