#include "content/StartAssetSyncAfterVideoSyncCommand.h"

#include "content/AssetSyncEvent.h"
#include "content/AssetsResourcesDataModel.h"
#include "content/ShowSyncDialogCommand.h"
#include "content/SyncNetworkRule.h"
#include "content/VideosResourcesDataModel.h"
#include "shell/Debug.h"

void StartAssetSyncAfterVideoSyncCommand::execute()
{
    if (!inject<VideosResourcesDataModel>().assetsComplete()) {
        Debug::info(this, QStringLiteral("The video package is not complete; the assets wait."));
        return;
    }
    if (inject<AssetsResourcesDataModel>().isActive())
        return;
    auto startNow = ShowSyncDialogCommand::startLater(bus(), injector().getShared<AssetsResourcesDataModel>(),
                                                      AssetSyncEvent::START_ASSET_SYNC);
    if (inject<AssetsResourcesDataModel>().assetsComplete())
        startNow();
    else
        SyncNetworkRule::startWhenAllowed(startNow);
}
