#include "content/GatherRemoteVideoJSONCommand.h"

#include "content/VideosResourcesDataModel.h"

ResourcesDataModel& GatherRemoteVideoJSONCommand::packageModel() const
{
    return inject<VideosResourcesDataModel>();
}

// The backend serves the list under the videos folder followed by a
// separator of its own: the path holds "//" before the resolution.
QString GatherRemoteVideoJSONCommand::listPath() const
{
    return ResourcesDataModel::VIDEOS_FILELIST_ENDPOINT + QStringLiteral("/") + resolution();
}
