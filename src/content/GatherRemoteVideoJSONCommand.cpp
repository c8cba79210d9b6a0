#include "content/GatherRemoteVideoJSONCommand.h"

#include "content/AssetSyncEvent.h"
#include "content/VideosResourcesDataModel.h"

ResourcesDataModel& GatherRemoteVideoJSONCommand::packageModel() const
{
    return inject<VideosResourcesDataModel>();
}

// The list's address as the backend serves it: the videos folder, then the
// resolution after a separator of its own.
QString GatherRemoteVideoJSONCommand::listPath() const
{
    return QStringLiteral("/v1/file/videos/") + QStringLiteral("/") + resolution();
}

QString GatherRemoteVideoJSONCommand::versionMismatchType() const
{
    return AssetSyncEvent::VIDEO_VERSION_MISMATCH;
}
