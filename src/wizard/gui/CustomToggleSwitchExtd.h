#pragma once

#include "wizard/gui/CustomToggleSwitch.h"
#include "wizard/gui/GuiSlide.h"
#include "wizard/gui/IGUI_Element.h"

// The toggle switch that slides in and out like ButtonExtd, but stays
// touchable while it slides out (only hideImmediately stops its taps).
// Starts invisible.
class CustomToggleSwitchExtd : public CustomToggleSwitch, public IGUI_Element
{
    Q_OBJECT

public:
    CustomToggleSwitchExtd(const QString& label1, int id1, const QString& label2, int id2,
                           DisplayObject* parent = nullptr);

    void setPositions(int x1, int y1, int x2, int y2) override { _slide.setPositions(x1, y1, x2, y2); }
    double show() override { return _slide.show(); }
    double hide() override { return _slide.hide(); }
    void hideImmediately() override { _slide.hideImmediately(true); }
    void setDelay(double seconds) override { _slide.setDelay(seconds); }
    void dispose()
    {
        _slide.stop();
        CustomToggleSwitch::dispose();
    }

private:
    GuiSlide _slide;
};
