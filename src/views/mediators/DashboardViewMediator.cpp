#include "views/mediators/DashboardViewMediator.h"

#include "content/AssetSyncEvent.h"
#include "content/AssetsResourcesDataModel.h"
#include "shell/ApplicationEvent.h"
#include "views/DashboardView.h"

void DashboardViewMediator::onRegister()
{
    addContextListener(ApplicationEvent::POST_DECRYPTION_SETUP_COMPLETE, [this](const Event&) { onSetupComplete(); });
    addContextListener(AssetSyncEvent::ASSETS_CHECK_SUCCESS,
                       [this](const Event&) { view<DashboardView>().showAssetProgress(false); });
}

void DashboardViewMediator::onSetupComplete()
{
    auto& dashboard = view<DashboardView>();
    dashboard.showAssetProgress(!inject<AssetsResourcesDataModel>().assetsComplete());
    dashboard.fadeIn();
}
