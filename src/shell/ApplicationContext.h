#pragma once

#include "shell/SubsystemRegistration.h"

#include <QSizeF>
#include <functional>
#include <memory>
#include <vector>

class CommandMap;
class DisplayObject;
class EventBus;
class Injector;
class MediatorMap;
class ScreenTable;
class SequenceSteps;
class Stage;
class StartList;

// The one application context of the process: the stage, the event bus, the
// injector, the command map and the mediator map, and what the subsystems add
// for the shell to run: the screen table, the steps of the boot and post-login
// sequences and what the boot starts. The configurations fill them once,
// during initialize(); after that the after-initializing handlers run in the
// order they were registered.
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
    ScreenTable& screenTable() const { return *_screenTable; }
    SequenceSteps& bootSteps() const { return *_bootSteps; }
    SequenceSteps& postDecryptionSteps() const { return *_postDecryptionSteps; }
    // Started by the boot's first step before the brand's resources load.
    StartList& serviceStarts() const { return *_serviceStarts; }
    // Started by the boot's first step once the brand's resources have loaded.
    StartList& controllerStarts() const { return *_controllerStarts; }

    // The root view of the display tree: the app object. It becomes the
    // stage's root; the context does not own it.
    DisplayObject* contextView() const { return _contextView; }
    void setContextView(DisplayObject* view);
    // Takes the root view off the stage (its owner is about to destroy it).
    void releaseContextView();

    using Configuration = std::function<void(ApplicationContext&)>;
    void addConfiguration(Configuration configuration);
    void addAfterInitializing(std::function<void()> handler);
    // Queues the subsystems' registrations: commands, mediators, singletons
    // (after which "booting" follows initialize()), then their other entries.
    void configure(const SubsystemRegistrations& subsystems);
    // Adds the subsystems' screens, sequence steps and starts now.
    void addEntries(const SubsystemRegistrations& subsystems);
    void initialize();
    bool isInitialized() const { return _initialized; }

private:
    std::unique_ptr<EventBus> _bus;
    std::unique_ptr<Stage> _stage;
    std::unique_ptr<Injector> _injector;
    std::unique_ptr<CommandMap> _commandMap;
    std::unique_ptr<MediatorMap> _mediatorMap;
    std::unique_ptr<ScreenTable> _screenTable;
    std::unique_ptr<SequenceSteps> _bootSteps;
    std::unique_ptr<SequenceSteps> _postDecryptionSteps;
    std::unique_ptr<StartList> _serviceStarts;
    std::unique_ptr<StartList> _controllerStarts;
    DisplayObject* _contextView = nullptr;
    std::vector<Configuration> _configurations;
    std::vector<std::function<void()>> _afterInitializing;
    bool _initialized = false;
};
