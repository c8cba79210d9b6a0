#pragma once

#include <QSizeF>
#include <functional>
#include <memory>
#include <vector>

class CommandMap;
class DisplayObject;
class EventBus;
class Injector;
class MediatorMap;
class Stage;

// The one application context of the process: the stage, the event bus, the
// injector, the command map and the mediator map. The configurations fill the
// maps once, during initialize(); after that the after-initializing handlers
// run in the order they were registered.
//
// The injector hands out the context itself and its bus and stage, so
// services and commands reach them like any other collaborator.
class ApplicationContext
{
public:
    explicit ApplicationContext(const QSizeF& stageSize);
    ~ApplicationContext();
    ApplicationContext(const ApplicationContext&) = delete;
    ApplicationContext& operator=(const ApplicationContext&) = delete;

    Stage& stage() const { return *_stage; }
    EventBus& bus() const { return *_bus; }
    Injector& injector() const { return *_injector; }
    CommandMap& commandMap() const { return *_commandMap; }
    MediatorMap& mediatorMap() const { return *_mediatorMap; }

    // The root view of the display tree: the app object. It becomes the
    // stage's root; the context does not own it.
    DisplayObject* contextView() const { return _contextView; }
    void setContextView(DisplayObject* view);
    // Takes the root view off the stage (its owner is about to destroy it).
    void releaseContextView();

    using Configuration = std::function<void(ApplicationContext&)>;
    void addConfiguration(Configuration configuration);
    void addAfterInitializing(std::function<void()> handler);
    void initialize();
    bool isInitialized() const { return _initialized; }

private:
    std::unique_ptr<EventBus> _bus;
    std::unique_ptr<Stage> _stage;
    std::unique_ptr<Injector> _injector;
    std::unique_ptr<CommandMap> _commandMap;
    std::unique_ptr<MediatorMap> _mediatorMap;
    DisplayObject* _contextView = nullptr;
    std::vector<Configuration> _configurations;
    std::vector<std::function<void()>> _afterInitializing;
    bool _initialized = false;
};
