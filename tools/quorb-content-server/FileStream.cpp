/*
 * Streams a file to a socket in chunks, driven by the socket's bytesWritten signal after a first
 * push from start(). File bytes and filler count together in _sent, against which the cut, the
 * stall and the changed byte are measured. A finished stream deletes itself; a stalled one waits
 * for resume().
 */
#include "FileStream.h"

#include <QTcpSocket>
#include <algorithm>

FileStream::FileStream(QTcpSocket* socket, const QString& path, const Limits& limits)
    : QObject(socket), _socket(socket), _file(path), _limits(limits)
{
}

FileStream* FileStream::start(QTcpSocket* socket, const QString& path, qint64 size, const Limits& limits)
{
    auto* stream = new FileStream(socket, path, limits); // owned by the socket
    // Opened before the header is written, so that on failure the caller can still send another
    // answer.
    if (!stream->_file.open(QIODevice::ReadOnly)) {
        delete stream;
        return nullptr;
    }
    // Filler counts in the length: 1000 bytes with 50 of padding announce 1050. A cut does not
    // lower it, so the client sees a transfer that ends short.
    const QByteArray length = limits.announceLength
                                  ? "Content-Length: " + QByteArray::number(size + limits.padBytes) + "\r\n"
                                  : QByteArray("Connection: close\r\n");
    socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\n" + length + "\r\n");
    QObject::connect(socket, &QTcpSocket::bytesWritten, stream, [stream] { stream->pump(); });
    stream->pump();
    return stream;
}

void FileStream::resume()
{
    if (!_limits.stallAfter)
        return;
    // Without the stall limit pump() runs on to the end; it had dropped its signal connection on
    // stalling, hence the connect below.
    _limits.stallAfter.reset();
    QObject::connect(_socket, &QTcpSocket::bytesWritten, this, [this] { pump(); }, Qt::UniqueConnection);
    pump();
}

bool FileStream::atEnd() const
{
    return _file.atEnd() && _padSent >= _limits.padBytes;
}

// The file's bytes, then the filler.
QByteArray FileStream::nextChunk(qint64 allowed)
{
    if (!_file.atEnd())
        return _file.read(allowed);
    const qint64 filler = std::min(allowed, _limits.padBytes - _padSent);
    _padSent += filler;
    return QByteArray(filler, 'X');
}

void FileStream::pump()
{
    while (_socket->bytesToWrite() < QUEUE_BYTES && !atEnd()) {
        qint64 allowed = CHUNK_BYTES;
        // When both limits are set, the cut decides. A stop at 1,500,000 lets through 1,048,576
        // bytes, then 451,424, then none.
        const std::optional<qint64> stop = _limits.cutAfter ? _limits.cutAfter : _limits.stallAfter;
        if (stop)
            allowed = std::min(allowed, *stop - _sent);
        if (allowed <= 0)
            break;
        QByteArray chunk = nextChunk(allowed);
        if (chunk.isEmpty())
            break;
        // The position counts from the start of the body: byte 1,048,580 is index 4 of the second
        // full chunk.
        if (_limits.corruptByte && *_limits.corruptByte >= _sent && *_limits.corruptByte < _sent + chunk.size())
            chunk[*_limits.corruptByte - _sent] = char(chunk[*_limits.corruptByte - _sent] ^ 0x5A);
        _socket->write(chunk);
        _sent += chunk.size();
        // Into the connection now rather than when the event loop comes
        // round: the first bytes leave before the next chunk is read.
        _socket->flush();
    }
    if ((_limits.cutAfter && _sent >= *_limits.cutAfter) || (atEnd() && !_limits.announceLength)) {
        _socket->flush();
        _socket->disconnectFromHost();
    }
    // Deletion is deferred because start() still returns this pointer, and the call may come from
    // the socket's own signal.
    if (atEnd())
        deleteLater(); // the connection may carry the next request
    else if (_limits.stallAfter && _sent >= *_limits.stallAfter)
        QObject::disconnect(_socket, &QTcpSocket::bytesWritten, this, nullptr);
}
