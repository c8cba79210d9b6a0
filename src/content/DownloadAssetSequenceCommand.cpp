#include "content/DownloadAssetSequenceCommand.h"

#include "content/AssetSyncEvent.h"
#include "content/AssetsResourcesDataModel.h"

ResourcesDataModel& DownloadAssetSequenceCommand::packageModel() const
{
    return inject<AssetsResourcesDataModel>();
}

QString DownloadAssetSequenceCommand::completeType() const
{
    return AssetSyncEvent::ASSET_SYNC_COMPLETE;
}

QString DownloadAssetSequenceCommand::failedType() const
{
    return AssetSyncEvent::ASSET_SYNC_FAILED;
}

QString DownloadAssetSequenceCommand::subDirectoryOf(const QJsonObject& entry) const
{
    return entry.value(QStringLiteral("subDirectory")).toString();
}

void DownloadAssetSequenceCommand::filesRemain(unsigned storedCount)
{
    AssetSyncEvent notice(AssetSyncEvent::ASSET_PROGRESS_CHANGED);
    notice.setProgress(storedCount);
    dispatch(notice);
}

// The record is written again and the run ends as after a file, so the
// access check that follows reports the package locked.
void DownloadAssetSequenceCommand::pausedDuringFile()
{
    storeProgress();
    send(completeType());
}
