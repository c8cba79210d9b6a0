/*
 * Listens for clicks only between being added to the stage and removed from it.
 */
#include "shell/components/ToggleButton.h"

#include "platform/PointerEvent.h"
#include "shell/components/ToggleEvent.h"

ToggleButton::ToggleButton()
{
    _stageListeners.listen(*this, ADDED_TO_STAGE, [this](const Event&) {
        // Clearing first keeps a repeated add from leaving two listeners, which would flip the
        // state twice per click.
        _clickListener.clear();
        _clickListener.listen(*this, PointerEvent::CLICK,
                              [this](const Event& e) { handleMouse(static_cast<const PointerEvent&>(e)); });
    });
    _stageListeners.listen(*this, REMOVED_FROM_STAGE, [this](const Event&) { _clickListener.clear(); });
}

void ToggleButton::setToggled(bool toggled)
{
    _toggled = toggled;
    handleToggle();
}

void ToggleButton::handleMouse(const PointerEvent&)
{
    // The state changes before the event goes out, so listeners already read the new toggled().
    setToggled(!_toggled);
    dispatchEvent(ToggleEvent(ToggleEvent::TOGGLED, _toggled));
}
