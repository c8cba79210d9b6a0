/*
 * Follows the stage's added and removed signals and keeps at most one mediator per view, keyed by
 * the view's address. The factory mapped to the view's class makes the mediator, which is set up,
 * stored and then told to register. The onRegister() and onRemove() calls run inside
 * ErrorReporter::guard().
 */
#include "platform/MediatorMap.h"

#include "platform/DisplayObject.h"
#include "platform/ErrorReporter.h"
#include "platform/Mediator.h"
#include "platform/Stage.h"

MediatorMap::MediatorMap(Stage& stage, EventBus& bus, Injector& injector) : _bus(bus), _injector(injector)
{
    connect(&stage, &Stage::displayObjectAdded, this, &MediatorMap::onAdded);
    connect(&stage, &Stage::displayObjectRemoved, this, &MediatorMap::onRemoved);
}

MediatorMap::~MediatorMap()
{
    for (auto& [view, mediator] : _mediators)
        ErrorReporter::guard([&] { mediator->onRemove(); });
}

void MediatorMap::mapView(std::type_index viewClass, std::function<std::unique_ptr<Mediator>()> factory)
{
    // Mapping a class again replaces its factory; mediators already made stay as they are.
    _factories[viewClass] = std::move(factory);
}

Mediator* MediatorMap::mediatorOf(const DisplayObject* view) const
{
    auto it = _mediators.find(view);
    return it == _mediators.end() ? nullptr : it->second.get();
}

void MediatorMap::onAdded(DisplayObject* view)
{
    // typeid on the dereferenced pointer gives the run-time class, so a subclass of a mapped view
    // finds no factory unless it is mapped itself.
    auto factory = _factories.find(typeid(*view));
    if (factory == _factories.end() || _mediators.count(view))
        return;
    std::unique_ptr<Mediator> mediator = factory->second();
    Mediator* raw = mediator.get();
    raw->setup(*view, _bus, _injector);
    // Stored before onRegister() runs, so mediatorOf() already finds it during that call.
    _mediators[view] = std::move(mediator);
    ErrorReporter::guard([raw] { raw->onRegister(); });
}

void MediatorMap::onRemoved(DisplayObject* view)
{
    auto it = _mediators.find(view);
    if (it == _mediators.end())
        return;
    // Taken out of the map first: during onRemove() mediatorOf() answers null for this view, and
    // the mediator is destroyed when this function ends.
    std::unique_ptr<Mediator> mediator = std::move(it->second);
    _mediators.erase(it);
    ErrorReporter::guard([&] { mediator->onRemove(); });
}
