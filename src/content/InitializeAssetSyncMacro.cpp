/*
 * Binds the base class's sync sequence to the asset package's model and steps.
 */
#include "content/InitializeAssetSyncMacro.h"

#include "content/DownloadAssetSequenceCommand.h"
#include "content/EvaluateWizardAccessCommand.h"
#include "content/GatherRemoteAssetsJSONCommand.h"
#include "content/LoadLocalAssetDataCommand.h"
#include "content/AssetsResourcesDataModel.h"

ResourcesDataModel& InitializeAssetSyncMacro::packageModel() const
{
    return inject<AssetsResourcesDataModel>();
}

// prepare() calls this only after it has claimed a run; local data is queued first, the download
// last.
void InitializeAssetSyncMacro::addSteps()
{
    addCommand<LoadLocalAssetDataCommand>();
    addCommand<GatherRemoteAssetsJSONCommand>();
    addCommand<EvaluateWizardAccessCommand>();
    addCommand<DownloadAssetSequenceCommand>();
}
