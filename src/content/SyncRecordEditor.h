#pragma once

#include <QString>
#include <QStringList>

// Changes a package folder's stored sync record outside a run: files found
// broken after they were stored leave "downloaded" and the digest list and
// join "failed", so that the next run loads them again. Only for the moments
// when no run of the package writes the record.
class SyncRecordEditor
{
public:
    // False when a list could not be written (logged by the caller).
    static bool forget(const QString& folder, const QStringList& ids, QString* error = nullptr);
};
