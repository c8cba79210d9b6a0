/*
 * Writes the bytes to a sibling file and renames it over the target, removing the sibling on
 * failure.
 */
#include "content/SyncListFile.h"

#include <QFile>
#include <filesystem>
#include <system_error>

bool SyncListFile::write(const QString& path, QByteArrayView bytes, QString* error)
{
    // The same folder means the same file system, which a rename needs.
    const QString temporary = path + QStringLiteral(".new");
    QFile file(temporary);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes.data(), bytes.size()) != bytes.size() ||
        !file.flush()) {
        if (error)
            *error = file.errorString();
        file.remove();
        return false;
    }
    file.close();
    std::error_code failure;
    // Unlike QFile::rename, this replaces an existing target.
    std::filesystem::rename(temporary.toStdString(), path.toStdString(), failure);
    if (failure) {
        if (error)
            *error = QString::fromStdString(failure.message());
        QFile::remove(temporary);
        return false;
    }
    return true;
}
