/*
 * Gives a version mismatch in the video package its own event type.
 */
#include "content/VideosResourcesDataModel.h"

#include "content/AssetSyncEvent.h"

QString VideosResourcesDataModel::versionMismatchType() const
{
    return AssetSyncEvent::VIDEO_VERSION_MISMATCH;
}
