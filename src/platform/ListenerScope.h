#pragma once

#include "platform/EventDispatcher.h"

#include <memory>
#include <vector>

// Owns a set of listeners on one or more dispatchers and removes them all when
// it is destroyed, so that an object's listeners end with the object.
// Dispatchers that are already gone are skipped.
class ListenerScope
{
public:
    ListenerScope() = default;
    ~ListenerScope();
    ListenerScope(const ListenerScope&) = delete;
    ListenerScope& operator=(const ListenerScope&) = delete;

    ListenerId listen(EventDispatcher& dispatcher, const QString& type, EventDispatcher::Listener listener,
                      int priority = 0);
    void remove(ListenerId id);
    void clear();

private:
    struct Registration
    {
        EventDispatcher* dispatcher;
        std::weak_ptr<void> life;
        ListenerId id;
    };
    std::vector<Registration> _registrations;
};
