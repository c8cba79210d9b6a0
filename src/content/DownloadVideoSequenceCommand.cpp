/*
 * Gives the shared download run its video side: the model it works on, its end notices, and the
 * notices sent along the way. Byte counts arrive per file, are kept in one slot each, and go out
 * as a single total through sendProgress().
 */
#include "content/DownloadVideoSequenceCommand.h"

#include "content/AssetSyncEvent.h"
#include "content/VideosResourcesDataModel.h"

#include <cmath>

ResourcesDataModel& DownloadVideoSequenceCommand::packageModel() const
{
    return inject<VideosResourcesDataModel>();
}

QString DownloadVideoSequenceCommand::completeType() const
{
    return AssetSyncEvent::VIDEO_SYNC_COMPLETE;
}

QString DownloadVideoSequenceCommand::failedType() const
{
    return AssetSyncEvent::VIDEO_SYNC_FAILED;
}

void DownloadVideoSequenceCommand::fileStored(const QJsonObject& entry)
{
    AssetSyncEvent notice(AssetSyncEvent::VIDEO_FILE_DOWNLOADED);
    notice.setFileName(entry.value(QStringLiteral("filename")).toString());
    dispatch(notice);
}

void DownloadVideoSequenceCommand::bytesReceived(int index, qint64 bytes)
{
    // Slots are added when a file index first appears, and new ones start at 0. A later count for
    // the same file replaces the earlier one.
    if (_megabytesPerFile.size() <= index)
        _megabytesPerFile.resize(index + 1);
    _megabytesPerFile[index] = double(bytes) / VideosResourcesDataModel::BYTES_PER_MEGABYTE;
    unsigned total = 0;
    // Each file is rounded down before adding: two files at 1.9 megabytes report 2, not 3.
    for (double megabytes : std::as_const(_megabytesPerFile))
        total += unsigned(std::floor(megabytes));
    sendProgress(total);
}

void DownloadVideoSequenceCommand::pausedDuringFile()
{
    sendProgress(0);
}

void DownloadVideoSequenceCommand::sendProgress(unsigned megabytes)
{
    AssetSyncEvent notice(AssetSyncEvent::VIDEO_PROGRESS_CHANGED);
    notice.setProgress(megabytes);
    dispatch(notice);
}
