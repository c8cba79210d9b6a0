/*
 * Records each listener together with its dispatcher's life token, and consults the token before
 * touching the dispatcher again.
 */
#include "platform/ListenerScope.h"

#include <algorithm>

ListenerScope::~ListenerScope()
{
    clear();
}

ListenerId ListenerScope::listen(EventDispatcher& dispatcher, const QString& type,
                                 EventDispatcher::Listener listener, int priority)
{
    const ListenerId id = dispatcher.addEventListener(type, std::move(listener), priority);
    // The raw pointer may outlive its dispatcher; the weak token tells when it must no longer be
    // followed.
    _registrations.push_back({&dispatcher, dispatcher.lifeToken(), id});
    return id;
}

void ListenerScope::remove(ListenerId id)
{
    auto it = std::find_if(_registrations.begin(), _registrations.end(),
                           [id](const Registration& r) { return r.id == id; });
    if (it == _registrations.end())
        return;
    if (!it->life.expired())
        it->dispatcher->removeEventListener(id);
    // The record goes even when the dispatcher is already gone.
    _registrations.erase(it);
}

void ListenerScope::clear()
{
    for (const auto& r : _registrations)
        if (!r.life.expired())
            r.dispatcher->removeEventListener(r.id);
    // Emptying the list leaves the scope ready for new listeners and makes a second clear() do
    // nothing.
    _registrations.clear();
}
