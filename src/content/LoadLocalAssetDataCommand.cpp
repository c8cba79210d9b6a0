/*
 * Points the shared package loader at the asset package's model.
 */
#include "content/LoadLocalAssetDataCommand.h"

#include "content/AssetsResourcesDataModel.h"

ResourcesDataModel& LoadLocalAssetDataCommand::packageModel() const
{
    return inject<AssetsResourcesDataModel>();
}
