#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class Md5Digest;

// A file the sync record names as stored, with what its list entry says.
struct StoredFile
{
    QString id;
    QString path;     // empty: the entry's file may lie nowhere
    qint64 size = -1; // -1: the list gives no size
    QString md5;      // empty: the list gives no digest
};

// Reads stored files back and compares each with its list entry: there, of
// the listed size and of the listed MD5 digest. It runs on the thread that
// calls it (the sync calls it beside the UI thread), with one digest and one
// buffer for all files, read in pieces, so a large file costs little memory.
class StoredFileCheck
{
public:
    static constexpr qint64 READ_BYTES = 1 << 20;

    // The ids of the files that do not match, in the given order.
    static QStringList mismatches(const QList<StoredFile>& files);

private:
    static bool matches(const StoredFile& file, Md5Digest& md5, QByteArray& buffer);
};
