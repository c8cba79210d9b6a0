#pragma once

#include "platform/AsyncCommand.h"
#include "platform/ListenerScope.h"

// First boot step: the application container, the device information, the
// backend interface, the network monitor and the brand's resources; once the
// resources have loaded it starts the controllers (the screen controller
// first, the backend-error controller last) and completes with success.
class InitializeApplicationCommand : public AsyncCommand
{
public:
    void execute() override;

private:
    void setDeviceInformation();
    void startControllers();

    ListenerScope _listeners;
};
