/*
 * Keeps one list of listeners sorted by priority and calls those whose type matches an event.
 * dispatchEvent() marks the target, then notifyListeners() walks a snapshot, so listeners may
 * change the list meanwhile. Entries are shared between list and snapshot, which lets a removal
 * reach a dispatch already under way.
 */
#include "platform/EventDispatcher.h"

#include "platform/Event.h"

#include <algorithm>

struct EventDispatcher::Entry
{
    ListenerId id;
    QString type;
    Listener listener;
    int priority;
    bool removed = false;
};

// Only the token's lifetime matters: weak copies of it expire with the dispatcher.
EventDispatcher::EventDispatcher() : _life(std::make_shared<int>(0)) {}

EventDispatcher::~EventDispatcher() = default;

ListenerId EventDispatcher::addEventListener(const QString& type, Listener listener, int priority)
{
    auto entry = std::make_shared<Entry>(Entry{_nextId++, type, std::move(listener), priority});
    // Stable insertion behind every listener of equal or higher priority.
    auto pos = std::find_if(_entries.begin(), _entries.end(),
                            [priority](const auto& e) { return e->priority < priority; });
    // With priorities 5, 0, 0 in the list, a new 5 goes to index 1 and a new 0 to the end.
    _entries.insert(pos, entry);
    return entry->id;
}

void EventDispatcher::removeEventListener(ListenerId id)
{
    auto it = std::find_if(_entries.begin(), _entries.end(), [id](const auto& e) { return e->id == id; });
    if (it == _entries.end())
        return;
    (*it)->removed = true; // a dispatch in progress holds its own snapshot
    _entries.erase(it);
}

bool EventDispatcher::hasEventListener(const QString& type) const
{
    return std::any_of(_entries.begin(), _entries.end(), [&](const auto& e) { return e->type == type; });
}

bool EventDispatcher::dispatchEvent(const Event& event)
{
    setTarget(event, this);
    notifyListeners(event);
    return !event.isDefaultPrevented();
}

void EventDispatcher::notifyListeners(const Event& event)
{
    event._currentTarget = this;
    std::vector<std::shared_ptr<Entry>> snapshot;
    for (const auto& e : _entries)
        if (e->type == event.type())
            snapshot.push_back(e);
    // The snapshot's shared pointers keep a listener alive even when it removes itself while
    // running.
    for (const auto& e : snapshot) {
        if (e->removed)
            continue;
        e->listener(event);
    }
}

void EventDispatcher::setTarget(const Event& event, EventDispatcher* target)
{
    event._target = target;
    // Cleared so that an event sent again starts unstopped.
    event._propagationStopped = false;
}
