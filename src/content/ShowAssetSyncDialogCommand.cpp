/*
 * Ties the common start-or-pause question to the asset package's model and start event.
 */
#include "content/ShowAssetSyncDialogCommand.h"

#include "content/AssetSyncEvent.h"
#include "content/AssetsResourcesDataModel.h"

std::shared_ptr<ResourcesDataModel> ShowAssetSyncDialogCommand::sharedModel() const
{
    return injector().getShared<AssetsResourcesDataModel>();
}

QString ShowAssetSyncDialogCommand::startType() const
{
    return AssetSyncEvent::START_ASSET_SYNC;
}

QString ShowAssetSyncDialogCommand::pauseNoticeType() const
{
    // Empty, so a pause of this package dispatches no notice.
    return QString();
}
