#pragma once

#include <QString>

// Where a list entry's file goes in its package folder. The list comes from
// outside, so its "subDirectory" and "filename" are checked before use: no
// empty name, no NUL, no absolute part, no ".." segment, none of the
// folder's own sync files (or the temporary files of lists and transfers)
// at its top, and the joined path must stay inside the folder once links
// are resolved.
class PackagePath
{
public:
    // The file's absolute path below `folder` (created if missing), or an
    // empty text when the entry may not be written there. Missing folders
    // on the way are created.
    static QString resolve(const QString& folder, const QString& subDirectory, const QString& fileName);
    // The same path for reading: nothing is created, and a path whose
    // folders do not exist is empty.
    static QString locate(const QString& folder, const QString& subDirectory, const QString& fileName);

    // A temporary file for one transfer of one run, at the folder's top;
    // each run passes a tag of its own.
    static QString partialFile(const QString& folder, const QString& runTag);
    // Removes the temporary transfer files that runs left in the folder.
    static void removePartialFiles(const QString& folder);

    // Whether a path relative to the folder is one of the sync's own files
    // (the lists, their temporary files, transfer files).
    static bool isSyncFile(const QString& relative) { return isReserved(relative); }

private:
    static QString checkedRelative(const QString& subDirectory, const QString& fileName);
    static QString insideRoot(const QString& root, const QString& relative);
    static bool isSafePart(const QString& part);
    static bool isReserved(const QString& path);
};
