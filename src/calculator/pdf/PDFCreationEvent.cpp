/*
 * Forwards type and flags to Event; success starts out true.
 */
#include "calculator/pdf/PDFCreationEvent.h"

PDFCreationEvent::PDFCreationEvent(const QString& type, bool bubbles, bool cancelable) : Event(type, bubbles, cancelable)
{
}
