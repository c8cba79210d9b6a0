#pragma once

#include "shell/components/ToggleButton.h"

// A switch on the toggle template: a rounded track with a knob that sits
// left while off and right, in the brand's highlight colour, while on.
class GalleryToggle : public ToggleButton
{
    Q_OBJECT

public:
    GalleryToggle();

protected:
    void handleToggle() override;

private:
    DisplayObject* _track;
    DisplayObject* _knob;
};
