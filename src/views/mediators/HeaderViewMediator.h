#pragma once

#include "platform/Mediator.h"

// Keeps the header bar's face and visibility in step with the screen shown
// and the main menu, and passes its button's requests to the bus.
class HeaderViewMediator : public Mediator
{
public:
    void onRegister() override;
};
