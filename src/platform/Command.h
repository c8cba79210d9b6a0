#pragma once

#include "platform/Injector.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <memory>
#include <stdexcept>

class Event;
class EventBus;

// A unit of work started by the command map for one event, or as one step of
// a sequence. A plain command counts as completed with success as soon as
// execute() returns; see AsyncCommand for commands that finish later.
//
// A command receives its collaborators from the injector (inject<T>()), the
// event that started it, and the named values given to it as a sequence step.
class Command
{
public:
    using NamedValues = QHash<QString, QVariant>;

    virtual ~Command();

    // Called by the command map or the enclosing sequence before execute().
    void configure(Injector& injector, EventBus& bus, std::shared_ptr<const Event> event,
                   NamedValues named = {});
    virtual void execute() = 0;
    virtual bool isAsync() const { return false; }

    // For the enclosing sequence: hands the same context to its steps.
    Injector& injector() const;
    EventBus& bus() const;
    std::shared_ptr<const Event> sharedEvent() const { return _event; }

protected:
    // Runs once the command is configured, before it executes; sequences use
    // it to build their list of steps.
    virtual void prepare() {}

    template <class T> T& inject() const { return injector().get<T>(); }
    const Event* event() const { return _event.get(); }
    template <class E> const E& eventAs() const
    {
        auto typed = dynamic_cast<const E*>(_event.get());
        if (!typed)
            throw std::logic_error("Command started by an event of an unexpected class");
        return *typed;
    }
    // A named value given to this step, else one mapped in the injector.
    QVariant named(const QString& name) const;
    bool hasNamed(const QString& name) const;
    void dispatch(const Event& event) const;

private:
    Injector* _injector = nullptr;
    EventBus* _bus = nullptr;
    std::shared_ptr<const Event> _event;
    NamedValues _named;
};
