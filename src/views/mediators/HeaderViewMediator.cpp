#include "views/mediators/HeaderViewMediator.h"

#include "shell/ApplicationEvent.h"
#include "shell/NavigationEvent.h"
#include "shell/SecurityEvent.h"
#include "shell/whitelabel/WhiteLabelContext.h"
#include "views/components/HeaderView.h"

void HeaderViewMediator::onRegister()
{
    addViewListener(HeaderView::MENU_BUTTON_CLICKED, [this](const Event&) { onMenuButton(); });
    addContextListener(NavigationEvent::SWITCH_VIEW,
                       [this](const Event& e) { onSwitchView(e.as<NavigationEvent>()->to()); });
    addContextListener(NavigationEvent::SHOW_MAIN_MENU, [this](const Event&) { _menuOpen = true; });
    addContextListener(NavigationEvent::HIDE_MAIN_MENU, [this](const Event&) { _menuOpen = false; });
    addContextListener(ApplicationEvent::POST_DECRYPTION_SETUP_COMPLETE,
                       [this](const Event&) { viewComponent().setVisible(true); });
    addContextListener(SecurityEvent::LOGOUT_RESPONSE, [this](const Event&) {
        _menuOpen = false;
        viewComponent().setVisible(false);
    });
}

// The web views show the back arrow; it leads to the dashboard, not back in the history.
void HeaderViewMediator::onSwitchView(quint32 to)
{
    using N = NavigationEvent;
    const bool webView = to == N::TARGET_WEBVIEW_WIKI || to == N::TARGET_WEBVIEW_KONTAKT ||
                         to == N::TARGET_WEBVIEW_LEGAL || to == N::TARGET_LOCAL_WEBVIEW;
    auto& header = view<HeaderView>();
    header.setBackLabel(webView ? WhiteLabelContext::instance().getString(QStringLiteral("@strings/wizardGUIBack"))
                                : QString());
}

void HeaderViewMediator::onMenuButton()
{
    if (view<HeaderView>().showsBack()) {
        dispatch(NavigationEvent::switchTo(NavigationEvent::TARGET_DASHBOARD));
        return;
    }
    dispatch(NavigationEvent(_menuOpen ? NavigationEvent::HIDE_MAIN_MENU : NavigationEvent::SHOW_MAIN_MENU));
}
