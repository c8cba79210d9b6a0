/*
 * Compares files with their list entries, cheapest test first: path and opening, then size, then
 * digest.
 */
#include "content/StoredFileCheck.h"

#include "platform/Md5Digest.h"

#include <QFile>

QStringList StoredFileCheck::mismatches(const QList<StoredFile>& files)
{
    Md5Digest md5;
    QByteArray buffer(READ_BYTES, Qt::Uninitialized);
    QStringList ids;
    for (const StoredFile& file : files)
        if (!matches(file, md5, buffer))
            ids << file.id;
    return ids;
}

bool StoredFileCheck::matches(const StoredFile& stored, Md5Digest& md5, QByteArray& buffer)
{
    QFile file(stored.path);
    if (stored.path.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    if (stored.size >= 0 && file.size() != stored.size)
        return false;
    // Without a listed digest, existence and any listed size are enough.
    if (stored.md5.isEmpty())
        return true;
    // The digest object is shared, so the previous file's data must be dropped first.
    md5.reset();
    qint64 read = 0;
    while ((read = file.read(buffer.data(), buffer.size())) > 0)
        md5.addData(QByteArrayView(buffer.constData(), read));
    // The last read gives 0 at the end and -1 on an error, so a broken read counts as a mismatch.
    return read == 0 && md5.resultHex() == stored.md5;
}
