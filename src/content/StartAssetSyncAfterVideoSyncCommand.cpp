#include "content/StartAssetSyncAfterVideoSyncCommand.h"

#include "content/AssetSyncEvent.h"
#include "content/AssetsResourcesDataModel.h"
#include "content/ShowSyncDialogCommand.h"

// The asset sequence itself does nothing while an asset run exists.
void StartAssetSyncAfterVideoSyncCommand::execute()
{
    ShowSyncDialogCommand::start(bus(), inject<AssetsResourcesDataModel>(), AssetSyncEvent::START_ASSET_SYNC);
}
