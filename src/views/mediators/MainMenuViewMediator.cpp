#include "views/mediators/MainMenuViewMediator.h"

#include "content/AssetsResourcesDataModel.h"
#include "content/VideosResourcesDataModel.h"
#include "platform/Clock.h"
#include "platform/Tween.h"
#include "shell/APIDataModel.h"
#include "shell/ApplicationEvent.h"
#include "shell/NavigationEvent.h"
#include "shell/SecurityEvent.h"
#include "shell/ViewController.h"
#include "views/components/menu/MainMenuView.h"

void MainMenuViewMediator::onRegister()
{
    auto& menu = view<MainMenuView>();
    addContextListener(NavigationEvent::SHOW_MAIN_MENU, [&menu](const Event&) { menu.open(); });
    addContextListener(NavigationEvent::HIDE_MAIN_MENU, [&menu](const Event&) {
        if (menu.isOpen())
            menu.close();
    });
    addContextListener(NavigationEvent::MENU_ITEM_CLICKED,
                       [this](const Event& e) { onMenuClicked(*e.as<NavigationEvent>()); });
    addContextListener(ApplicationEvent::POST_DECRYPTION_SETUP_COMPLETE,
                       [this, &menu](const Event&) { menu.build(inject<APIDataModel>().menu()); });
    addContextListener(SecurityEvent::LOGOUT_RESPONSE, [&menu](const Event&) {
        if (menu.isOpen())
            menu.close();
    });
    addContextListener(NavigationEvent::OFFCANVAS_CLOSED, [this, &menu](const Event&) {
        menu.setActiveTarget(quint32(inject<ViewController>().currentView()));
    });
}

void MainMenuViewMediator::onRemove()
{
    Tween::killTweensOf(&viewComponent());
    Clock::instance().cancel(_pendingSwitch);
}

void MainMenuViewMediator::onMenuClicked(const NavigationEvent& event)
{
    const quint32 to = event.to();
    const QString referral = event.referral();
    auto& menu = view<MainMenuView>();
    menu.setActiveTarget(to);
    dispatch(NavigationEvent(NavigationEvent::HIDE_MAIN_MENU));
    menu.close([this, to, referral] {
        _pendingSwitch = Clock::instance().delayedCall(SWITCH_DELAY_MS, [this, to, referral] {
            _pendingSwitch = 0;
            requestTarget(to, referral);
        });
    });
}

void MainMenuViewMediator::requestTarget(quint32 to, const QString& referral)
{
    if (to == NavigationEvent::TARGET_WIZARD && !inject<AssetsResourcesDataModel>().assetsComplete())
        dispatch(NavigationEvent(NavigationEvent::SHOW_ASSET_SYNC_DIALOG));
    else if (to == NavigationEvent::TARGET_PLAYER && !inject<VideosResourcesDataModel>().assetsComplete())
        dispatch(NavigationEvent(NavigationEvent::SHOW_VIDEO_SYNC_DIALOG));
    else
        dispatch(NavigationEvent::switchTo(to, referral));
}
