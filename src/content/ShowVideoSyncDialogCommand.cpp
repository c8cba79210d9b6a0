/*
 * Ties the common start-or-pause question to the video package's model and events.
 */
#include "content/ShowVideoSyncDialogCommand.h"

#include "content/AssetSyncEvent.h"
#include "content/VideosResourcesDataModel.h"

std::shared_ptr<ResourcesDataModel> ShowVideoSyncDialogCommand::sharedModel() const
{
    return injector().getShared<VideosResourcesDataModel>();
}

QString ShowVideoSyncDialogCommand::startType() const
{
    return AssetSyncEvent::START_VIDEO_ASSET_SYNC;
}

QString ShowVideoSyncDialogCommand::pauseNoticeType() const
{
    // Not empty, so the base class dispatches it while the model is still active.
    return AssetSyncEvent::VIDEO_ASSET_SYNC_STOPPED;
}
