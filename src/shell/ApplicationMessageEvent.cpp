/*
 * Builds a message event that neither bubbles nor can be cancelled.
 */
#include "shell/ApplicationMessageEvent.h"

ApplicationMessageEvent::ApplicationMessageEvent(const QString& type, const QString& message)
    : Event(type, false, false), _message(message)
{
}
