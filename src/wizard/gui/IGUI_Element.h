#pragma once

// A control that enters and leaves the screen by sliding between a hidden
// and a shown position (pixels of its parent) and tells its caller how long
// each slide takes, in seconds, so the caller can time its next step.
class IGUI_Element
{
public:
    virtual ~IGUI_Element() = default;

    virtual void setPositions(int x1, int y1, int x2, int y2) = 0;
    virtual double show() = 0;
    virtual double hide() = 0;
    virtual void hideImmediately() = 0;
    virtual void setDelay(double seconds) = 0;
};
