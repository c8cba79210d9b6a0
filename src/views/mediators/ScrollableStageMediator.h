#pragma once

#include "platform/Mediator.h"

// Sets the carousel's automatic advance up from the configuration and stops
// it at the first navigation request of any kind.
class ScrollableStageMediator : public Mediator
{
public:
    void onRegister() override;
};
