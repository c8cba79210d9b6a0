/*
 * Binds the base class's sync sequence to the video package's model and steps.
 */
#include "content/InitializeVideoSyncMacro.h"

#include "content/DownloadVideoSequenceCommand.h"
#include "content/EvaluateVideoAccessCommand.h"
#include "content/GatherRemoteVideoJSONCommand.h"
#include "content/LoadLocalVideoDataCommand.h"
#include "content/VideosResourcesDataModel.h"

ResourcesDataModel& InitializeVideoSyncMacro::packageModel() const
{
    return inject<VideosResourcesDataModel>();
}

// prepare() calls this only after it has claimed a run; local data is queued first, the download
// last.
void InitializeVideoSyncMacro::addSteps()
{
    addCommand<LoadLocalVideoDataCommand>();
    addCommand<GatherRemoteVideoJSONCommand>();
    addCommand<EvaluateVideoAccessCommand>();
    addCommand<DownloadVideoSequenceCommand>();
}
