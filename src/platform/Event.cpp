/*
 * Builds and copies events, whose mutable flags let listeners answer through a const reference.
 */
#include "platform/Event.h"

Event::Event(QString type, bool bubbles, bool cancelable, QVariant data)
    : _type(std::move(type)), _bubbles(bubbles), _cancelable(cancelable), _data(std::move(data))
{
}

Event::~Event() = default;

std::unique_ptr<Event> Event::clone() const
{
    // The copy also carries the target and the flags set so far.
    return std::make_unique<Event>(*this);
}

void Event::preventDefault() const
{
    if (_cancelable)
        _defaultPrevented = true;
}
