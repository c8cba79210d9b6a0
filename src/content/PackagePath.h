#pragma once

#include <QString>

// Where a list entry's file goes in its package folder. The list comes from
// outside, so its "subDirectory" and "filename" are checked before use: no
// empty name, no NUL, no absolute part, no ".." segment, none of the
// folder's own sync files (or their temporary files) at its top, and the joined path must stay inside
// the folder once links are resolved.
class PackagePath
{
public:
    // The file's absolute path below `folder` (created if missing), or an
    // empty text when the entry may not be written there. Missing folders
    // on the way are created.
    static QString resolve(const QString& folder, const QString& subDirectory, const QString& fileName);

    // The temporary file a transfer streams into, at the folder's top.
    static QString partialFile(const QString& folder);

private:
    static bool isSafePart(const QString& part);
    static bool isReserved(const QString& path);
};
