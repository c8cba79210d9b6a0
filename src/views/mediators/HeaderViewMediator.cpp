/*
 * Connects the header bar and the bus in both directions: screen switches, menu events and the
 * logout answer become calls on the view, and navigation events raised by the view go out to the
 * bus. The listeners that update the header hold a reference to the view rather than the mediator.
 */
#include "views/mediators/HeaderViewMediator.h"

#include "shell/NavigationEvent.h"
#include "shell/SecurityEvent.h"
#include "shell/ViewController.h"
#include "views/components/HeaderView.h"
#include "views/components/menu/MainMenuViewEvent.h"

using N = NavigationEvent;

void HeaderViewMediator::onRegister()
{
    auto& header = view<HeaderView>();
    addContextListener(N::SWITCH_VIEW, [&header](const Event& e) { header.setView(e.as<N>()->to()); });
    // A header made after the first switch takes the screen shown.
    if (const qint32 current = inject<ViewController>().currentView(); current >= 0)
        header.setView(current);
    addContextListener(N::MENU_ITEM_CLICKED, [&header](const Event&) { header.onMenuItemClicked(); });
    addContextListener(N::HIDE_MAIN_MENU, [&header](const Event&) { header.transitionToMenuOpenState(); });
    addContextListener(SecurityEvent::LOGOUT_RESPONSE, [&header](const Event&) { header.hideMainMenuAsLogout(); });
    addContextListener(MainMenuViewEvent::RESIZE, [&header](const Event& e) {
        header.setMenuTransitionDistance(e.as<MainMenuViewEvent>()->data());
    });
    for (const QString& type : {N::SWITCH_VIEW, N::SHOW_MAIN_MENU, N::HIDE_MAIN_MENU})
        addViewListener(type, [this](const Event& e) {
            // An event that started on a child of the header is not passed on; its target must be
            // the header itself.
            if (e.target() == &viewComponent())
                dispatch(e);
        });
}
