#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>

class DisplayObject;
class EventBus;
class Injector;
class Mediator;
class Stage;

// Creates a mediator for each view of a mapped class (the exact class) when it
// enters the stage and destroys it when the view leaves. A view that comes
// back gets a new mediator.
class MediatorMap : public QObject
{
    Q_OBJECT

public:
    MediatorMap(Stage& stage, EventBus& bus, Injector& injector);
    ~MediatorMap() override;

    template <class View, class M> void mapView()
    {
        mapView(typeid(View), [] { return std::make_unique<M>(); });
    }
    void mapView(std::type_index viewClass, std::function<std::unique_ptr<Mediator>()> factory);

    Mediator* mediatorOf(const DisplayObject* view) const;
    bool hasMapping(std::type_index viewClass) const { return _factories.count(viewClass) > 0; }

private:
    void onAdded(DisplayObject* view);
    void onRemoved(DisplayObject* view);

    EventBus& _bus;
    Injector& _injector;
    std::unordered_map<std::type_index, std::function<std::unique_ptr<Mediator>()>> _factories;
    std::unordered_map<const DisplayObject*, std::unique_ptr<Mediator>> _mediators;
};
