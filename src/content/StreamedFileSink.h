#pragma once

#include "platform/SerialWorker.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QObject>
#include <QString>
#include <atomic>
#include <functional>

// Takes one file's bytes on the UI thread as they arrive: their MD5 digest is
// computed there and then, and they are written to the file on a thread of
// its own, so that the UI thread never waits for the disk. At most
// MAX_PENDING_BYTES wait for the writer: while hasRoom() is false the caller
// stops handing bytes over and is called back (`roomAgain`, on the UI thread)
// once the writer has caught up to RESUME_BELOW_BYTES. Answers arrive on the
// UI thread, and none from a file that was cancelled meanwhile.
class StreamedFileSink
{
public:
    static constexpr qint64 MAX_PENDING_BYTES = 8 << 20;
    static constexpr qint64 RESUME_BELOW_BYTES = 2 << 20;

    struct Result
    {
        QString md5Hex;
        bool written = false;
        QString error;
    };

    explicit StreamedFileSink(std::function<void()> roomAgain);
    ~StreamedFileSink();
    StreamedFileSink(const StreamedFileSink&) = delete;
    StreamedFileSink& operator=(const StreamedFileSink&) = delete;

    // Creates or truncates `path`; false with `error` when it cannot be opened.
    bool open(const QString& path, QString* error);
    // Whether it takes more bytes now; when not, `roomAgain` follows.
    bool hasRoom();
    void append(const QByteArray& bytes);
    // After the last bytes: `done` gets the digest and whether every byte
    // reached the file, which is closed then and stays where it is.
    void finish(std::function<void(const Result&)> done);
    // Drops what waits, closes the file and forgets it; the file stays.
    void cancel();

private:
    void post(unsigned generation, std::function<void()> call);

    QObject _context; // first in, last out: pending answers die with it
    std::function<void()> _roomAgain;
    std::function<void(const Result&)> _done;
    unsigned _generation = 0; // UI thread only; jobs carry their own
    QCryptographicHash _md5{QCryptographicHash::Md5};

    // The writer's, between open() and its answer.
    QFile _file;
    bool _written = false;
    QString _error;

    std::atomic<qint64> _pending{0};
    std::atomic<bool> _waitingForRoom{false};
    // Last: destroyed first, so no job outlives what it works on.
    SerialWorker _writer;
};
