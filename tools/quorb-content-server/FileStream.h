#pragma once

#include <QFile>
#include <QObject>
#include <optional>

class QTcpSocket;

// Sends one file's bytes on a socket as the socket drains, a chunk at a
// time, so that a large file never sits in memory. It can stop early: cut
// the connection, or stall (send nothing more and keep the connection, until
// resume()), and change one byte on the way; or send more than the file:
// filler bytes past its end, announced in the Content-Length or, without
// one, ended by closing the connection. It ends with the socket.
class FileStream : public QObject
{
public:
    static constexpr qint64 CHUNK_BYTES = 1024 * 1024;
    // Queued on the socket before the stream waits for it to drain.
    static constexpr qint64 QUEUE_BYTES = 4 * CHUNK_BYTES;

    struct Limits
    {
        std::optional<qint64> cutAfter;
        std::optional<qint64> stallAfter;
        std::optional<qint64> corruptByte;
        qint64 padBytes = 0;
        bool announceLength = true;
    };

    // The socket becomes the stream's parent; null when the file cannot be read.
    static FileStream* start(QTcpSocket* socket, const QString& path, qint64 size, const Limits& limits);
    // A stalled stream sends the rest.
    void resume();

private:
    FileStream(QTcpSocket* socket, const QString& path, const Limits& limits);
    void pump();
    QByteArray nextChunk(qint64 allowed);
    bool atEnd() const;

    QTcpSocket* _socket;
    QFile _file;
    Limits _limits;
    qint64 _sent = 0;
    qint64 _padSent = 0;
};
