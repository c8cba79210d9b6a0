#pragma once

#include "platform/ListenerScope.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class Command;
class Event;
class EventBus;
class Injector;

// Binds event types on the bus to commands. For every event of a mapped type
// a fresh instance of each bound command is created (in mapping order),
// configured with the event and run. Asynchronous commands are kept alive
// until they complete and are released once the event loop runs again; a
// command that raises an error is reported and dropped.
class CommandMap
{
public:
    using Factory = std::function<std::unique_ptr<Command>()>;

    CommandMap(EventBus& bus, Injector& injector);
    ~CommandMap();

    template <class C> void mapEvent(const QString& type)
    {
        mapEvent(type, [] { return std::make_unique<C>(); });
    }
    void mapEvent(const QString& type, Factory factory);
    bool hasEventCommand(const QString& type) const { return _bindings.contains(type); }

    // Runs one command now, as if an event had started it.
    void execute(std::unique_ptr<Command> command, std::shared_ptr<const Event> event);

    // Number of asynchronous commands still waiting to complete.
    int runningCount();

private:
    void onEvent(const Event& event);
    void prune();

    EventBus& _bus;
    Injector& _injector;
    QHash<QString, std::vector<Factory>> _bindings;
    std::vector<std::unique_ptr<Command>> _running;
    // Completed commands wait here until the event loop runs again: their
    // completion may still be on the call stack when the next event arrives.
    std::vector<std::unique_ptr<Command>> _finished;
    QObject _reaper;
    bool _reapScheduled = false;
    ListenerScope _listeners;
};
