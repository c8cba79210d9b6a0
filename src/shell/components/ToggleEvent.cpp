/*
 * Stores the announced state; the event does not bubble.
 */
#include "shell/components/ToggleEvent.h"

ToggleEvent::ToggleEvent(const QString& type, bool toggled) : Event(type, false, false), _toggled(toggled)
{
}
