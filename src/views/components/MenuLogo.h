#pragma once

#include "shell/components/DpSprite.h"

// The brand's logo in the header bar. It reacts to nothing.
class MenuLogo : public DpSprite
{
    Q_OBJECT

public:
    MenuLogo();
};
