#pragma once

#include "platform/Md5Digest.h"
#include "platform/SerialWorker.h"

#include <QByteArray>
#include <QFile>
#include <QObject>
#include <QString>
#include <atomic>
#include <functional>
#include <optional>

// Takes one file's bytes on the UI thread as they arrive and hands each
// piece, shared rather than copied, to two threads of its own: one computes
// the MD5 digest, the other writes the file. They work on the same pieces
// side by side, so the file comes in at the pace of the slower of the two
// and the UI thread never waits for either. At most MAX_PENDING_BYTES wait
// for them (both queues together): while hasRoom() is false the caller stops
// handing bytes over and is called back (`roomAgain`, on the UI thread) once
// they have caught up to RESUME_BELOW_BYTES. Answers arrive on the UI
// thread, and none from a file that was cancelled meanwhile.
class StreamedFileSink
{
public:
    // Both queues together, so a file in flight holds at most this much; it
    // is refilled well before it runs dry, so that neither thread waits while
    // the UI thread waits for its turn.
    static constexpr qint64 MAX_PENDING_BYTES = 8 << 20;
    static constexpr qint64 RESUME_BELOW_BYTES = 6 << 20;
    // A piece goes to the file in writes of at most this: for one large write
    // the kernel takes page-cache memory in large blocks, which costs several
    // times as much per byte where free memory is handed back to a virtual
    // machine's host, while writes of this size measured fast and steady.
    static constexpr qint64 WRITE_SLICE_BYTES = 64 << 10;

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
    // A worker is through with `size` bytes.
    void release(qint64 size, unsigned generation);
    // Runs `call` on the UI thread unless its file was cancelled meanwhile.
    void post(unsigned generation, std::function<void()> call);
    // Once both the digest and the write have answered.
    void answerWhenBoth();

    QObject _context; // first in, last out: pending answers die with it
    std::function<void()> _roomAgain;
    std::function<void(const Result&)> _done;
    unsigned _generation = 0; // UI thread only; jobs carry their own
    std::optional<QString> _digestAnswer;
    std::optional<Result> _writeAnswer;

    // The digester's, between open() and its answer.
    Md5Digest _md5;
    // The writer's, between open() and its answer.
    QFile _file;
    bool _written = false;
    QString _error;

    std::atomic<qint64> _pending{0};
    std::atomic<bool> _waitingForRoom{false};
    // Last: destroyed first, so no job outlives what it works on.
    SerialWorker _digester;
    SerialWorker _writer;
};
