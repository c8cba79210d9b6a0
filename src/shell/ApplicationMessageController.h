#pragma once

#include "platform/ListenerScope.h"

class EventBus;
class Injector;

// Shows the messages that background work sends on the bus
// ("ApplicationMessageEvent.showAlert") in an alert titled "Hinweis".
class ApplicationMessageController
{
public:
    static inline const QString ALERT_TITLE = QStringLiteral("Hinweis");

    explicit ApplicationMessageController(Injector& injector);
    explicit ApplicationMessageController(EventBus& bus);

    void init();

private:
    EventBus& _bus;
    ListenerScope _listeners;
};
