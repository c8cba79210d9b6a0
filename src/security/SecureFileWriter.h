#pragma once

#include <QByteArrayView>
#include <QSaveFile>
#include <QString>

// Replaces a file atomically: the bytes go to a temporary file beside it that
// only the owner may read or write, which is flushed to disk and renamed over
// the target on commit(). Until then, and whatever happens before, the old
// file stays as it was; an uncommitted temporary is removed on destruction.
class SecureFileWriter
{
public:
    explicit SecureFileWriter(const QString& path);

    bool open();
    bool write(QByteArrayView bytes);
    bool commit();
    QString errorString() const { return _file.errorString(); }

    // open, write and commit in one; on failure `error` (when given) says why.
    static bool writeFile(const QString& path, QByteArrayView bytes, QString* error = nullptr);
    // Makes the entries of a folder (a rename into it, a removal) durable.
    static bool syncFolder(const QString& path);

private:
    QSaveFile _file;
};
