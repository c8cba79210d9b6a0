/*
 * Connects the dashboard view with the bus in both directions. Requests from the view are relayed
 * as they are, except for a view switch, which onSwitchView() prepares or stops. Notices from the
 * bus drive the view's blur, its locks and its progress, with totals read from the package models
 * at the moment of each notice.
 */
#include "views/mediators/DashboardViewMediator.h"

#include "content/AssetSyncEvent.h"
#include "content/AssetsResourcesDataModel.h"
#include "content/VideosResourcesDataModel.h"
#include "shell/APIDataModel.h"
#include "shell/ApplicationEvent.h"
#include "shell/DialogUtil.h"
#include "shell/NavigationEvent.h"
#include "shell/NetworkManager.h"
#include "shell/VideoClipEvent.h"
#include "shell/whitelabel/WhiteLabelContext.h"
#include "views/DashboardView.h"
#include "views/components/menu/MainMenuViewEvent.h"


using N = NavigationEvent;
using A = AssetSyncEvent;

void DashboardViewMediator::onRegister()
{
    addViewListener(N::SWITCH_VIEW, [this](const Event& e) { onSwitchView(*e.as<N>()); });
    // HIDE_MAIN_MENU is relayed here and also listened for on the bus below, so the view's own
    // request comes back to it as unblur() and addListener().
    for (const QString& type : {N::HIDE_MAIN_MENU, N::DASHBOARD_BLUROVERLAY_CLICKED, N::SHOW_ASSET_SYNC_DIALOG,
                                N::SHOW_VIDEO_SYNC_DIALOG, N::SHOW_WAIT_FOR_ASSET_SYNC_DIALOG})
        addViewListener(type, [this](const Event& e) { dispatch(e); });

    DashboardView& view = dashboard();
    // A set-up that failed after the record was set up shows what did load:
    // tiles whose package is missing stay locked.
    for (const QString& type :
         {ApplicationEvent::POST_DECRYPTION_SETUP_COMPLETE, ApplicationEvent::POST_DECRYPTION_SETUP_INCOMPLETE})
        addContextListener(type, [this](const Event&) { onSetupComplete(); });
    // The view's listener is off while the menu is open. Both ways out of the menu, hiding it and
    // clicking an item, must put it back, or the dashboard would stay without it.
    addContextListener(N::SHOW_MAIN_MENU, [&view](const Event&) {
        view.removeListener();
        view.darkenAndBlur();
    });
    addContextListener(N::HIDE_MAIN_MENU, [&view](const Event&) {
        view.unblur();
        view.addListener();
    });
    addContextListener(N::MENU_ITEM_CLICKED, [&view](const Event& e) {
        const quint32 to = e.as<N>()->to();
        // For the two calculator panels the view moves instead of losing its blur;
        // unblurByOverlay() follows when the panel reports OFFCANVAS_CLOSED.
        if (to == N::TARGET_CONVERSION_CALCULATOR_OVERLAY || to == N::TARGET_CALCULATOR_OVERLAY)
            view.move();
        else
            view.unblur();
        view.addListener();
    });
    addContextListener(N::OFFCANVAS_CLOSED, [&view](const Event&) { view.unblurByOverlay(); });
    addContextListener(MainMenuViewEvent::RESIZE,
                       [&view](const Event& e) { view.setMenuTransitionDistance(e.as<MainMenuViewEvent>()->data()); });
    // A failed check and a failed sync both lock the wizard, but only a successful check unlocks
    // it; the videos below follow the same pattern.
    addContextListener(A::ASSETS_CHECK_FAILED, [&view](const Event&) { view.lockWizard(); });
    addContextListener(A::ASSET_SYNC_FAILED, [&view](const Event&) { view.lockWizard(); });
    addContextListener(A::ASSETS_CHECK_SUCCESS, [&view](const Event&) { view.unlockWizard(); });
    // The total is asked for with each notice, so it follows a list that changes during the sync.
    // The last argument is true for running progress and false for the standing shown after
    // set-up.
    addContextListener(A::ASSET_PROGRESS_CHANGED, [this, &view](const Event& e) {
        view.updateAssetProgress(e.as<A>()->progress(), assetFileCount(), true);
    });
    addContextListener(A::VIDEO_SYNC_CHECK_FAILED, [&view](const Event&) { view.lockBeratung(); });
    addContextListener(A::VIDEO_SYNC_FAILED, [&view](const Event&) { view.lockBeratung(); });
    addContextListener(A::VIDEO_SYNC_CHECK_SUCCESS, [&view](const Event&) { view.unlockBeratung(); });
    addContextListener(A::VIDEO_PROGRESS_CHANGED, [this, &view](const Event& e) {
        view.updateVideoProgress(e.as<A>()->progress(), videoMegabytes(), true);
    });
    addContextListener(A::VIDEO_ASSET_SYNC_STOPPED, [&view](const Event&) { view.resetVideoSyncView(); });
}

DashboardView& DashboardViewMediator::dashboard()
{
    return view<DashboardView>();
}

// The number of files of the asset package's current list.
quint64 DashboardViewMediator::assetFileCount()
{
    return quint64(inject<AssetsResourcesDataModel>().allRemoteIDs().size());
}

// The video package's size, cut to whole megabytes.
quint64 DashboardViewMediator::videoMegabytes()
{
    // Clamped before the cast, since converting a negative double to an unsigned type is
    // undefined: 12.7 gives 12 and -1 gives 0.
    return quint64(std::max(0.0, inject<VideosResourcesDataModel>().totalSpaceNeeded()));
}

// Runs after a complete and an incomplete set-up alike. With 3 of 10 files loaded the tile shows
// that standing; with all of them loaded no progress is set. The fade-in comes in either case, so
// a partial set-up still brings up the dashboard.
void DashboardViewMediator::onSetupComplete()
{
    const auto& assets = inject<AssetsResourcesDataModel>();
    const auto downloaded = quint64(assets.alreadyLoadedIDs().size());
    if (downloaded < assets.totalFileCount())
        dashboard().updateAssetProgress(downloaded, assets.totalFileCount(), false);
    dashboard().fadeIn();
}

// Each target's preparation is done before the event is passed on at the end, so whoever handles
// the switch finds it in place.
void DashboardViewMediator::onSwitchView(const NavigationEvent& event)
{
    const quint32 to = event.to();
    if (to == N::TARGET_PLAYER)
        dispatch(VideoClipEvent(VideoClipEvent::PLAY, 0));
    if (to == N::TARGET_WEBVIEW_WIKI) {
        NetworkManager& network = NetworkManager::getInstance();
        // Either connection is enough. With neither, the user gets a hint and the return keeps the
        // switch off the bus, so the dashboard stays.
        if (!network.hasMobile() && !network.hasWifi()) {
            const WhiteLabelContext& texts = WhiteLabelContext::instance();
            DialogUtil::showAlert(texts.getString(QStringLiteral("@strings/dialogHintTitle")),
                                  texts.getString(QStringLiteral("@strings/networkDialogHintText")));
            return;
        }
        auto& api = inject<APIDataModel>();
        // The switch carries no path of its own, so the wiki is set to its base path from the API
        // data first.
        api.setCurrentWikiPath(api.paths().value(QStringLiteral("base")).toString());
    }
    if (to == N::TARGET_CONVERSION_CALCULATOR_OVERLAY || to == N::TARGET_CALCULATOR_OVERLAY)
        dashboard().blurByOverlay();
    dispatch(event);
}
