#pragma once

#include "wizard/gui/AgeSlider.h"
#include "wizard/gui/GuiSlide.h"
#include "wizard/gui/IGUI_Element.h"

// The age picker that slides in and out like ButtonExtd; its
// hideImmediately only makes it invisible. Starts invisible.
class AgeSliderExtd : public AgeSlider, public IGUI_Element
{
    Q_OBJECT

public:
    explicit AgeSliderExtd(DisplayObject* parent = nullptr);

    void setPositions(int x1, int y1, int x2, int y2) override { _slide.setPositions(x1, y1, x2, y2); }
    double show() override { return _slide.show(); }
    double hide() override { return _slide.hide(); }
    void hideImmediately() override { _slide.hideImmediately(false); }
    void setDelay(double seconds) override { _slide.setDelay(seconds); }
    void dispose()
    {
        _slide.stop();
        AgeSlider::dispose();
    }

private:
    GuiSlide _slide;
};
