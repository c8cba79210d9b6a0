/*
 * Gives a mediator its view, bus and injector and collects its listeners in one ListenerScope.
 * setup() has to come before any other use, since the remaining methods dereference the pointers
 * it stores.
 */
#include "platform/Mediator.h"

#include "platform/DisplayObject.h"
#include "platform/EventBus.h"

Mediator::~Mediator() = default;

void Mediator::setup(DisplayObject& view, EventBus& bus, Injector& injector)
{
    _view = &view;
    _bus = &bus;
    _injector = &injector;
}

void Mediator::addContextListener(const QString& type, EventDispatcher::Listener listener)
{
    _listeners.listen(*_bus, type, std::move(listener));
}

void Mediator::addViewListener(const QString& type, EventDispatcher::Listener listener)
{
    _listeners.listen(*_view, type, std::move(listener));
}

void Mediator::dispatch(const Event& event) const
{
    _bus->dispatchEvent(event);
}
