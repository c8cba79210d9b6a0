#pragma once

#include "platform/Mediator.h"

// Shows the packaged page the menu chose each time the view is shown.
class LocalWebviewMediator : public Mediator
{
public:
    void onRegister() override;
};
