/*
 * Points the shared package loader at the video package's model.
 */
#include "content/LoadLocalVideoDataCommand.h"

#include "content/VideosResourcesDataModel.h"

ResourcesDataModel& LoadLocalVideoDataCommand::packageModel() const
{
    return inject<VideosResourcesDataModel>();
}
