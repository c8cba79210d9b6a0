#pragma once

#include "views/mediators/MenuSlideMediator.h"

// Slides the contact screen to the right while the main menu is open.
class ContactViewMediator : public MenuSlideMediator
{
protected:
    bool followsMenuSide() const override { return false; }
};
