/*
 * Puts the question of completeness to the video model and turns its yes or no into one of two
 * notices.
 */
#include "content/EvaluateVideoAccessCommand.h"

#include "content/AssetSyncEvent.h"
#include "content/VideosResourcesDataModel.h"

void EvaluateVideoAccessCommand::execute()
{
    const bool complete = inject<VideosResourcesDataModel>().assetsComplete();
    dispatch(AssetSyncEvent(complete ? AssetSyncEvent::VIDEO_SYNC_CHECK_SUCCESS
                                     : AssetSyncEvent::VIDEO_SYNC_CHECK_FAILED));
}
