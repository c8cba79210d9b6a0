#pragma once

#include "platform/Mediator.h"

// Shows the screen's content each time it enters the stage and slides its web
// view aside while the main menu is open.
class WebViewScreenMediator : public Mediator
{
public:
    void onRegister() override;
    void onRemove() override;

protected:
    virtual void showContent() = 0;
};
