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
    // Armed before looking again: a writer that caught up in between either
    // sees the flag or is seen here.
    _waitingForRoom = true;
    if (_pending >= RESUME_BELOW_BYTES)
        return false;
    _waitingForRoom = false;
    return true;
}

void StreamedFileSink::append(const QByteArray& bytes)
{
    _md5.addData(bytes);
    const qint64 size = bytes.size();
    const unsigned generation = _generation;
    _pending += size;
    _writer.post([this, bytes, size, generation] {
        if (_written && _file.write(bytes) != size) {
            _written = false;
            _error = _file.errorString();
        }
        if ((_pending -= size) < RESUME_BELOW_BYTES && _waitingForRoom.exchange(false))
            post(generation, [this] { _roomAgain(); });
    });
}

void StreamedFileSink::finish(std::function<void(const Result&)> done)
{
    _done = std::move(done);
    const unsigned generation = _generation;
    const QString digest = QString::fromLatin1(_md5.result().toHex());
    _writer.post([this, generation, digest] {
        _written = _written && _file.flush();
        if (!_written && _error.isEmpty())
            _error = _file.errorString();
        _file.close();
        const Result result{digest, _written, _error};
        post(generation, [this, result] {
            if (auto done = std::exchange(_done, nullptr))
                done(result);
        });
    });
}

void StreamedFileSink::cancel()
{
    ++_generation;
    _done = nullptr;
    _writer.clear();
    if (_file.isOpen())
        _file.close();
    _pending = 0;
    _waitingForRoom = false;
}

// Runs `call` on the UI thread unless its file was cancelled meanwhile.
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
