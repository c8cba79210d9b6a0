#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class Event;

using ListenerId = quint64;

// Delivers events synchronously to the listeners of their type, in the order
// they were added (higher priority first). Listeners may be added or removed
// while an event is being dispatched: a removed listener is not called any
// more, an added one first hears the next event.
class EventDispatcher
{
public:
    using Listener = std::function<void(const Event&)>;

    EventDispatcher();
    virtual ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    ListenerId addEventListener(const QString& type, Listener listener, int priority = 0);
    void removeEventListener(ListenerId id);
    bool hasEventListener(const QString& type) const;

    // Returns false when a listener prevented the default action of a
    // cancelable event.
    virtual bool dispatchEvent(const Event& event);

    // Shared liveness token: ListenerScope uses it to know whether the
    // dispatcher still exists before it removes its listeners.
    std::weak_ptr<void> lifeToken() const { return _life; }

protected:
    // Calls this dispatcher's own listeners with currentTarget set to it.
    void notifyListeners(const Event& event);
    static void setTarget(const Event& event, EventDispatcher* target);

private:
    struct Entry;
    std::vector<std::shared_ptr<Entry>> _entries;
    ListenerId _nextId = 1;
    std::shared_ptr<void> _life;
};
