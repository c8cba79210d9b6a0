/*
 * Supplies what the shared download run leaves open for the asset package: the model it works on,
 * the events that end it and the progress notice.
 */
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

void DownloadAssetSequenceCommand::filesRemain(unsigned storedCount)
{
    // The count covers the files stored by earlier runs too.
    AssetSyncEvent notice(AssetSyncEvent::ASSET_PROGRESS_CHANGED);
    notice.setProgress(storedCount);
    dispatch(notice);
}
