#include "platform/CommandMap.h"

#include "platform/AsyncCommand.h"
#include "platform/ErrorReporter.h"
#include "platform/Event.h"
#include "platform/EventBus.h"

#include <algorithm>

CommandMap::CommandMap(EventBus& bus, Injector& injector) : _bus(bus), _injector(injector) {}

CommandMap::~CommandMap() = default;

void CommandMap::mapEvent(const QString& type, Factory factory)
{
    if (!_bindings.contains(type))
        _listeners.listen(_bus, type, [this](const Event& event) { onEvent(event); });
    _bindings[type].push_back(std::move(factory));
}

void CommandMap::onEvent(const Event& event)
{
    prune();
    const std::shared_ptr<const Event> copy = event.clone();
    // Copy the list: a command may (in theory) add mappings while it runs.
    const auto factories = _bindings.value(event.type());
    for (const auto& factory : factories)
        execute(factory(), copy);
}

void CommandMap::execute(std::unique_ptr<Command> command, std::shared_ptr<const Event> event)
{
    Command* raw = command.get();
    const bool configured = ErrorReporter::guard([&] { raw->configure(_injector, _bus, std::move(event)); });
    if (!configured)
        return;
    if (raw->isAsync())
        _running.push_back(std::move(command)); // owned before it runs, so it may complete at once
    ErrorReporter::guard([raw] { raw->execute(); });
}

int CommandMap::runningCount()
{
    prune();
    return static_cast<int>(_running.size());
}

void CommandMap::prune()
{
    // Completed commands are released here, outside their own call stacks.
    std::erase_if(_running, [](const std::unique_ptr<Command>& c) {
        return static_cast<AsyncCommand*>(c.get())->isCompleted();
    });
}
