/*
 * Hands type and bubbling to the base and moves the values in.
 */
#include "calculator/conversion/ConversionSideBarEvent.h"

ConversionSideBarEvent::ConversionSideBarEvent(const QString& type, bool bubbles, QVariantMap values)
    : Event(type, bubbles), _values(std::move(values))
{
}
