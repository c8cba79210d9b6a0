/*
 * Feeds one file at a time to two workers, with _pending and _generation tying the threads
 * together. open() comes first, then append() for the pieces while hasRoom() allows, then
 * finish(), whose two jobs queue behind the pieces and so cover them all. Callbacks and answers
 * travel back through post(), which drops them when cancel() has raised _generation in the
 * meantime. cancel() also runs at the start of open() and in the destructor.
 */
#include "content/StreamedFileSink.h"

#include <QMetaObject>

StreamedFileSink::StreamedFileSink(std::function<void()> roomAgain) : _roomAgain(std::move(roomAgain))
{
}

StreamedFileSink::~StreamedFileSink()
{
    cancel();
}

bool StreamedFileSink::open(const QString& path, QString* error)
{
    cancel();
    _file.setFileName(path);
    if (!_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        *error = _file.errorString();
        return false;
    }
    _written = true;
    _error.clear();
    _md5.reset();
    return true;
}

bool StreamedFileSink::hasRoom()
{
    if (_pending < MAX_PENDING_BYTES)
        return true;
    // Armed before looking again: a worker that caught up in between either
    // sees the flag or is seen here.
    _waitingForRoom = true;
    if (_pending >= RESUME_BELOW_BYTES)
        return false;
    _waitingForRoom = false;
    return true;
}

// Both workers hold the same bytes; they are freed when the later is done.
void StreamedFileSink::append(const QByteArray& bytes)
{
    const qint64 size = bytes.size();
    const unsigned generation = _generation;
    // Counted twice because each worker releases the piece separately: four pieces of 1 MiB make 8
    // MiB, where hasRoom() says no, and the third release after that, down to 5 MiB, triggers
    // roomAgain.
    _pending += 2 * size;
    _digester.post([this, bytes, size, generation] {
        _md5.addData(bytes);
        release(size, generation);
    });
    _writer.post([this, bytes, size, generation] {
        // After a failed write the remaining slices and later pieces are skipped, but still
        // released below, so the count keeps falling. A piece of 150 KiB goes out as 64, 64 and 22
        // KiB.
        for (qint64 at = 0; _written && at < size; at += WRITE_SLICE_BYTES) {
            const qint64 slice = std::min(WRITE_SLICE_BYTES, size - at);
            if (_file.write(bytes.constData() + at, slice) != slice) {
                _written = false;
                _error = _file.errorString();
            }
        }
        release(size, generation);
    });
}

void StreamedFileSink::release(qint64 size, unsigned generation)
{
    // The exchange lets only one of the two workers send the callback for a refusal.
    if ((_pending -= size) < RESUME_BELOW_BYTES && _waitingForRoom.exchange(false))
        post(generation, [this] { _roomAgain(); });
}

void StreamedFileSink::finish(std::function<void(const Result&)> done)
{
    _done = std::move(done);
    const unsigned generation = _generation;
    _digester.post([this, generation] {
        const QString digest = _md5.resultHex();
        post(generation, [this, digest] {
            _digestAnswer = digest;
            answerWhenBoth();
        });
    });
    _writer.post([this, generation] {
        _written = _written && _file.flush();
        // A failed flush supplies the message only when no earlier write left one.
        if (!_written && _error.isEmpty())
            _error = _file.errorString();
        _file.close();
        const Result result{QString(), _written, _error};
        post(generation, [this, result] {
            _writeAnswer = result;
            answerWhenBoth();
        });
    });
}

void StreamedFileSink::answerWhenBoth()
{
    if (!_digestAnswer || !_writeAnswer)
        return;
    // Both answers and _done are emptied before the call, so done may open() the next file from
    // inside it.
    Result result = *std::exchange(_writeAnswer, std::nullopt);
    result.md5Hex = *std::exchange(_digestAnswer, std::nullopt);
    if (auto done = std::exchange(_done, nullptr))
        done(result);
}

void StreamedFileSink::cancel()
{
    ++_generation;
    _done = nullptr;
    _digestAnswer.reset();
    _writeAnswer.reset();
    _digester.clear();
    _writer.clear();
    if (_file.isOpen())
        _file.close();
    _pending = 0;
    _waitingForRoom = false;
}

void StreamedFileSink::post(unsigned generation, std::function<void()> call)
{
    QMetaObject::invokeMethod(
        &_context,
        [this, generation, call = std::move(call)] {
            if (generation == _generation)
                call();
        },
        Qt::QueuedConnection);
}
