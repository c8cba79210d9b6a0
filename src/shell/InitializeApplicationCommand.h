#pragma once

#include "platform/AsyncCommand.h"
#include "platform/ListenerScope.h"

// First boot step: the application container, the device information, the
// services that the subsystems registered (the backend interface), the
// network monitor and the brand's resources; once the resources have loaded
// it starts the registered controllers at these places and completes with
// success.
class InitializeApplicationCommand : public AsyncCommand
{
public:
    enum Service {
        BACKEND,
    };
    enum Controller {
        VIEWS,
        APPLICATION_STATE,
        APPLICATION_MESSAGES,
        VIDEO_PLAYER,
        WIZARD,
        BACKEND_ERRORS,
    };

    void execute() override;

private:
    void setDeviceInformation();
    void startControllers();

    ListenerScope _listeners;
};
