/*
 * Turns message events on the bus into alerts, from the moment init() is called.
 */
#include "shell/ApplicationMessageController.h"

#include "platform/EventBus.h"
#include "platform/Injector.h"
#include "shell/ApplicationMessageEvent.h"
#include "shell/DialogUtil.h"

ApplicationMessageController::ApplicationMessageController(Injector& injector)
    : ApplicationMessageController(injector.get<EventBus>())
{
}

ApplicationMessageController::ApplicationMessageController(EventBus& bus) : _bus(bus)
{
}

void ApplicationMessageController::init()
{
    // Dropping the earlier listener keeps a second init() from showing each message twice.
    _listeners.clear();
    _listeners.listen(_bus, ApplicationMessageEvent::SHOW_ALERT, [](const Event& event) {
        // The cast relies on this event type being sent only as an ApplicationMessageEvent.
        DialogUtil::showAlert(ALERT_TITLE, static_cast<const ApplicationMessageEvent&>(event).message());
    });
}
