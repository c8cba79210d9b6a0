#pragma once

#include "shell/components/ResourceSprite.h"

// A picture announcing content to come, stretched to the stage. Paired
// with its mediator, but no target id names it.
class ContactView : public ResourceSprite
{
    Q_OBJECT

public:
    ContactView();

private:
    void build();
};
