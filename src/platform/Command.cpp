/*
 * Holds the context a command works in, and throws std::logic_error if the injector or bus is
 * asked for before configure() has supplied it.
 */
#include "platform/Command.h"

#include "platform/Event.h"
#include "platform/EventBus.h"

Command::~Command() = default;

void Command::configure(Injector& injector, EventBus& bus, std::shared_ptr<const Event> event, NamedValues named)
{
    _injector = &injector;
    _bus = &bus;
    _event = std::move(event);
    _named = std::move(named);
    // Comes last because prepare() may already use the injector, bus, event and named values.
    prepare();
}

Injector& Command::injector() const
{
    if (!_injector)
        throw std::logic_error("Command used before it was configured");
    return *_injector;
}

EventBus& Command::bus() const
{
    if (!_bus)
        throw std::logic_error("Command used before it was configured");
    return *_bus;
}

QVariant Command::named(const QString& name) const
{
    // Tests for presence, not validity, so an invalid QVariant given to the step still hides the
    // injector's value.
    if (_named.contains(name))
        return _named.value(name);
    return injector().named(name);
}

bool Command::hasNamed(const QString& name) const
{
    return _named.contains(name) || injector().hasNamed(name);
}

void Command::dispatch(const Event& event) const
{
    bus().dispatchEvent(event);
}
