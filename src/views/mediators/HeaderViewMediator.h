#pragma once

#include "platform/Mediator.h"

// Shows the header bar while a user is logged in; its menu button opens the
// main menu, or closes it when it is open. On the web views it is a back
// arrow with a label that leads to the dashboard.
class HeaderViewMediator : public Mediator
{
public:
    void onRegister() override;

private:
    void onMenuButton();
    void onSwitchView(quint32 to);

    bool _menuOpen = false;
};
