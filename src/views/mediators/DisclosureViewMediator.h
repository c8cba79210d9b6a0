#pragma once

#include "views/mediators/MenuSlideMediator.h"

// Slides the disclosure screen aside with the main menu, to the menu's side.
class DisclosureViewMediator : public MenuSlideMediator
{
protected:
    bool followsMenuSide() const override { return true; }
};
