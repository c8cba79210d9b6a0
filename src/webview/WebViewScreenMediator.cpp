#include "webview/WebViewScreenMediator.h"

#include "shell/NavigationEvent.h"
#include "webview/WebViewScreen.h"

void WebViewScreenMediator::onRegister()
{
    showContent();
    auto& screen = view<WebViewScreen>();
    addContextListener(NavigationEvent::SHOW_MAIN_MENU, [&screen](const Event&) { screen.onMenuOpened(); });
    addContextListener(NavigationEvent::HIDE_MAIN_MENU, [&screen](const Event&) { screen.onMenuClosed(); });
    addContextListener(NavigationEvent::MENU_ITEM_CLICKED, [&screen](const Event&) { screen.onMenuClosed(); });
}

// The page of this visit ends with it; the next visit loads it again.
void WebViewScreenMediator::onRemove()
{
    view<WebViewScreen>().hide();
}
