#include "content/StartAssetSyncAfterVideoSyncCommand.h"

#include "content/AssetSyncEvent.h"
#include "content/AssetsResourcesDataModel.h"
#include "content/ShowSyncDialogCommand.h"
#include "content/SyncNetworkRule.h"
#include "content/VideosResourcesDataModel.h"
#include "platform/EventBus.h"
#include "shell/Debug.h"

void StartAssetSyncAfterVideoSyncCommand::execute()
{
    if (!inject<VideosResourcesDataModel>().assetsComplete()) {
        Debug::info(this, QStringLiteral("The video package is not complete; the assets wait."));
        return;
    }
    if (inject<AssetsResourcesDataModel>().isActive())
        return;
    const std::weak_ptr<EventBus> bus = injector().getShared<EventBus>();
    const std::weak_ptr<AssetsResourcesDataModel> model = injector().getShared<AssetsResourcesDataModel>();
    auto startNow = [bus, model] {
        const auto liveBus = bus.lock();
        const auto liveModel = model.lock();
        if (liveBus && liveModel)
            ShowSyncDialogCommand::start(*liveBus, *liveModel, AssetSyncEvent::START_ASSET_SYNC);
    };
    if (inject<AssetsResourcesDataModel>().assetsComplete())
        startNow();
    else
        SyncNetworkRule::startWhenAllowed(startNow);
}
