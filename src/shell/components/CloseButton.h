#pragma once

#include "shell/components/DpSprite.h"

// The brand's close icon on an invisible hit area of the icon's size, sized
// in dp. Owners listen for the pointer's "click" on it.
class CloseButton : public DpSprite
{
    Q_OBJECT

public:
    CloseButton();

    DisplayObject* icon() const { return _icon; }

private:
    DisplayObject* _icon;
};
