#pragma once

#include <QByteArrayView>
#include <QString>

// Replaces one of a package folder's list files in one step: the text goes
// to a temporary file beside it, which is renamed over the old one, so a
// process that ends at any moment leaves the old or the new list. The sync
// rewrites its lists after every file, so they are not forced to the disk
// each time: after a power cut a list may be lost, and then the package only
// loads again.
class SyncListFile
{
public:
    static bool write(const QString& path, QByteArrayView bytes, QString* error = nullptr);
};
