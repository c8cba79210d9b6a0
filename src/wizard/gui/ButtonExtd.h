#pragma once

#include "wizard/gui/GuiSlide.h"
#include "wizard/gui/IGUI_Element.h"
#include "wizard/gui/kit/KitButton.h"

// A kit button that slides in (0.5 s, bouncing) and out (0.5 s); it takes
// no taps from the start of its slide-out until it is shown again. Built by
// GUIFactoryExtd; starts invisible.
class ButtonExtd : public KitButton, public IGUI_Element
{
    Q_OBJECT

public:
    explicit ButtonExtd(DisplayObject* parent = nullptr);

    void setPositions(int x1, int y1, int x2, int y2) override { _slide.setPositions(x1, y1, x2, y2); }
    double show() override { return _slide.show(); }
    double hide() override { return _slide.hide(); }
    void hideImmediately() override { _slide.hideImmediately(true); }
    void setDelay(double seconds) override { _slide.setDelay(seconds); }
    // Takes the running slide off the clock before the button goes.
    void dispose() { _slide.stop(); }

    const GuiSlide& slide() const { return _slide; }

private:
    GuiSlide _slide;
};
