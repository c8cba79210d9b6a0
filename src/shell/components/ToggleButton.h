#pragma once

#include "platform/ListenerScope.h"
#include "shell/components/DpSprite.h"

class PointerEvent;

// A button that flips its state on every click while it is on the display
// list and announces the new state with "ToggleEvent.toggled". Subclasses
// show the state in handleToggle(); setting the state in code sends nothing.
class ToggleButton : public DpSprite
{
    Q_OBJECT

public:
    ToggleButton();

    bool toggled() const { return _toggled; }
    // Always calls handleToggle(), also when the state stays the same.
    void setToggled(bool toggled);

protected:
    virtual void handleToggle() {}
    virtual void handleMouse(const PointerEvent& event);

private:
    ListenerScope _stageListeners;
    ListenerScope _clickListener;
    bool _toggled = false;
};
