/*
 * Turns the asset model's answer on whether its files are complete into one of two notices.
 */
#include "content/EvaluateWizardAccessCommand.h"

#include "content/AssetSyncEvent.h"
#include "content/AssetsResourcesDataModel.h"

void EvaluateWizardAccessCommand::execute()
{
    const bool complete = inject<AssetsResourcesDataModel>().assetsComplete();
    dispatch(AssetSyncEvent(complete ? AssetSyncEvent::ASSETS_CHECK_SUCCESS : AssetSyncEvent::ASSETS_CHECK_FAILED));
}
