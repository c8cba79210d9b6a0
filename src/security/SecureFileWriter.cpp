#include "security/SecureFileWriter.h"

SecureFileWriter::SecureFileWriter(const QString& path) : _file(path)
{
    // Writing in place when the temporary cannot be made would lose atomicity.
    _file.setDirectWriteFallback(false);
}

bool SecureFileWriter::open()
{
    return _file.open(QIODevice::WriteOnly)
        && _file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

bool SecureFileWriter::write(QByteArrayView bytes)
{
    return _file.write(bytes.data(), bytes.size()) == bytes.size();
}

bool SecureFileWriter::commit()
{
    return _file.commit();
}

bool SecureFileWriter::writeFile(const QString& path, QByteArrayView bytes, QString* error)
{
    SecureFileWriter writer(path);
    const bool ok = writer.open() && writer.write(bytes) && writer.commit();
    if (!ok && error)
        *error = writer.errorString();
    return ok;
}
