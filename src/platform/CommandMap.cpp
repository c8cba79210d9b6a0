/*
 * Listens on the bus for mapped event types and runs one command per factory when such an event
 * arrives. Asynchronous commands stay in _running until prune() finds them completed; plain ones
 * are destroyed when execute() returns.
 */
#include "platform/CommandMap.h"

#include "platform/AsyncCommand.h"
#include "platform/ErrorReporter.h"
#include "platform/Event.h"
#include "platform/EventBus.h"

#include <QTimer>

#include <algorithm>
#include <iterator>

CommandMap::CommandMap(EventBus& bus, Injector& injector) : _bus(bus), _injector(injector) {}

CommandMap::~CommandMap() = default;

void CommandMap::mapEvent(const QString& type, Factory factory)
{
    // One bus listener per type is enough, as onEvent() runs all its factories in order; a second
    // would run them twice.
    if (!_bindings.contains(type))
        _listeners.listen(_bus, type, [this](const Event& event) { onEvent(event); });
    _bindings[type].push_back(std::move(factory));
}

void CommandMap::onEvent(const Event& event)
{
    prune();
    // Asynchronous commands may outlive the dispatch, so the commands share a copy of the event.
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

// Completed commands move to _finished and are deleted later from the event loop, since one of
// them may still be on the call stack when an event it dispatched leads back here.
void CommandMap::prune()
{
    auto completed = std::stable_partition(_running.begin(), _running.end(), [](const std::unique_ptr<Command>& c) {
        // The cast requires that a command whose isAsync() is true derives from AsyncCommand.
        return !static_cast<AsyncCommand*>(c.get())->isCompleted();
    });
    if (completed == _running.end())
        return;
    std::move(completed, _running.end(), std::back_inserter(_finished));
    _running.erase(completed, _running.end());
    if (!_reapScheduled) {
        _reapScheduled = true;
        QTimer::singleShot(0, &_reaper, [this] {
            _reapScheduled = false;
            _finished.clear();
        });
    }
}
