#pragma once

#include "platform/Injector.h"
#include "platform/ListenerScope.h"

#include <stdexcept>

class DisplayObject;
class Event;
class EventBus;

// Connects one view to the rest of the app while the view is in the display
// tree. The mediator map creates it when the view enters, calls onRegister(),
// and destroys it (after onRemove()) when the view leaves; every listener
// added through this class ends with the mediator.
class Mediator
{
public:
    virtual ~Mediator();

    void setup(DisplayObject& view, EventBus& bus, Injector& injector);
    virtual void onRegister() {}
    virtual void onRemove() {}

    DisplayObject& viewComponent() const { return *_view; }

protected:
    template <class V> V& view() const
    {
        auto typed = dynamic_cast<V*>(_view);
        if (!typed)
            throw std::logic_error("Mediator attached to a view of an unexpected class");
        return *typed;
    }
    template <class T> T& inject() const { return _injector->get<T>(); }
    Injector& injector() const { return *_injector; }
    EventBus& bus() const { return *_bus; }

    void addContextListener(const QString& type, EventDispatcher::Listener listener);
    void addViewListener(const QString& type, EventDispatcher::Listener listener);
    // Listeners on any other dispatcher (a service, a model) that end with this mediator.
    ListenerScope& listeners() { return _listeners; }
    void dispatch(const Event& event) const;

private:
    DisplayObject* _view = nullptr;
    EventBus* _bus = nullptr;
    Injector* _injector = nullptr;
    ListenerScope _listeners;
};
