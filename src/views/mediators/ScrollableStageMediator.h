#pragma once

#include "platform/Mediator.h"

// Turns the carousel's automatic scrolling on when the configuration asks for it.
class ScrollableStageMediator : public Mediator
{
public:
    void onRegister() override;
};
