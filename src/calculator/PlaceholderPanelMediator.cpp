/*
 * Binds three shell notices and a tap on the view to one closing path, which ignores a panel that
 * is not open and otherwise slides it out and dispatches the closed notice from the slide's end
 * callback.
 */
#include "calculator/PlaceholderPanelMediator.h"

#include "calculator/PlaceholderPanelView.h"
#include "platform/PointerEvent.h"
#include "platform/Tween.h"
#include "shell/NavigationEvent.h"
#include "shell/SecurityEvent.h"

void PlaceholderPanelMediator::onRegister()
{
    // Only targets with the view prefix close the panel; any other navigation leaves it as it is.
    addContextListener(NavigationEvent::SWITCH_VIEW, [this](const Event& e) {
        if (NavigationEvent::prefixOf(e.as<NavigationEvent>()->to()) == NavigationEvent::PREFIX_VIEW)
            closePanel();
    });
    addContextListener(NavigationEvent::DASHBOARD_BLUROVERLAY_CLICKED, [this](const Event&) { closePanel(); });
    addContextListener(SecurityEvent::LOGOUT_RESPONSE, [this](const Event&) { closePanel(); });
    addViewListener(PointerEvent::CLICK, [this](const Event&) { closePanel(); });
}

void PlaceholderPanelMediator::onRemove()
{
    // A running slide's end callback dispatches through this mediator, so the slide must not
    // outlive it.
    Tween::killTweensOf(&viewComponent());
}

PlaceholderPanelView& PlaceholderPanelMediator::panel() const
{
    return view<PlaceholderPanelView>();
}

void PlaceholderPanelMediator::closePanel()
{
    // hide() clears the open flag at once, so a second trigger during the slide sends no second
    // notice.
    if (!panel().isOpen())
        return;
    const QString closed = closedType();
    panel().hide([this, closed] { dispatch(NavigationEvent(closed)); });
}

QString PlaceholderPanelMediator::closedType() const
{
    return NavigationEvent::OFFCANVAS_CLOSED;
}
