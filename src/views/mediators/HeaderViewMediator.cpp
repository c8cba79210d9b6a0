#include "views/mediators/HeaderViewMediator.h"

#include "shell/ApplicationEvent.h"
#include "shell/NavigationEvent.h"
#include "shell/SecurityEvent.h"
#include "views/components/HeaderView.h"

void HeaderViewMediator::onRegister()
{
    addViewListener(HeaderView::MENU_BUTTON_CLICKED, [this](const Event&) { onMenuButton(); });
    addContextListener(NavigationEvent::SHOW_MAIN_MENU, [this](const Event&) { _menuOpen = true; });
    addContextListener(NavigationEvent::HIDE_MAIN_MENU, [this](const Event&) { _menuOpen = false; });
    addContextListener(ApplicationEvent::POST_DECRYPTION_SETUP_COMPLETE,
                       [this](const Event&) { viewComponent().setVisible(true); });
    addContextListener(SecurityEvent::LOGOUT_RESPONSE, [this](const Event&) {
        _menuOpen = false;
        viewComponent().setVisible(false);
    });
}

void HeaderViewMediator::onMenuButton()
{
    dispatch(NavigationEvent(_menuOpen ? NavigationEvent::HIDE_MAIN_MENU : NavigationEvent::SHOW_MAIN_MENU));
}
