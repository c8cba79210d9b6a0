#include "security/SecureFileWriter.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

SecureFileWriter::SecureFileWriter(const QString& path) : _file(path)
{
    // Writing in place when the temporary cannot be made would lose atomicity.
    _file.setDirectWriteFallback(false);
}

bool SecureFileWriter::open()
{
    // Unbuffered, so that a short or failed write (a full disk) shows in
    // write() itself rather than being lost in the flush at commit.
    return _file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)
        && _file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

bool SecureFileWriter::write(QByteArrayView bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = _file.write(bytes.data() + done, bytes.size() - done);
        if (n <= 0) {
            _file.cancelWriting();
            return false;
        }
        done += n;
    }
    return true;
}

bool SecureFileWriter::commit()
{
    // The content must be on disk before the rename makes it the file.
    if (::fsync(static_cast<int>(_file.handle())) != 0) {
        _file.cancelWriting();
        return false;
    }
    return _file.commit();
}

bool SecureFileWriter::syncFolder(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

bool SecureFileWriter::writeFile(const QString& path, QByteArrayView bytes, QString* error)
{
    SecureFileWriter writer(path);
    const bool ok = writer.open() && writer.write(bytes) && writer.commit();
    if (!ok && error)
        *error = writer.errorString();
    return ok;
}
