#pragma once

#include "platform/Mediator.h"

class MainMenuItem;
class NavigationEvent;

// One menu row: turns its selection into the menu's choice ("menuClicked"),
// a column change or the logout request, remembers the page it opens, and
// keeps its style in step with the screen shown.
class MainMenuItemMediator : public Mediator
{
public:
    void onRegister() override;

private:
    void onTrigger();
    void onSwitchView(const NavigationEvent& event);
    MainMenuItem& row();
};
