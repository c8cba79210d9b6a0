/*
 * Fills in a switch request and splits the kind from a target id.
 */
#include "shell/NavigationEvent.h"

NavigationEvent::NavigationEvent(const QString& type, bool bubbles, bool cancelable) : Event(type, bubbles, cancelable)
{
}

NavigationEvent NavigationEvent::switchTo(quint32 to, const QString& referral, bool saveHistory)
{
    NavigationEvent event(SWITCH_VIEW);
    event.setTo(to);
    event.setReferral(referral);
    event.setSaveHistory(saveHistory);
    return event;
}

int NavigationEvent::prefixOf(quint32 to)
{
    // 0xFF0007 gives 255 and 2 gives 0; an unsigned shift would turn 0xFFFFFFFF into 65535 instead
    // of -1.
    return static_cast<qint32>(to) >> 16;
}
