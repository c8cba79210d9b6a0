#pragma once

#include "platform/Mediator.h"

// Shows the header bar while a user is logged in; its menu button opens the
// main menu, or closes it when it is open.
class HeaderViewMediator : public Mediator
{
public:
    void onRegister() override;

private:
    void onMenuButton();

    bool _menuOpen = false;
};
