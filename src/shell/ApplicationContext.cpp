/*
 * Owns the shared parts of the application and fills them in two phases. Until initialize() runs,
 * configurations and handlers are only queued. It then runs the configurations in the order they
 * were added, followed by the handlers. The root view is merely pointed to, so its owner has to
 * release it before destroying it.
 */
#include "shell/ApplicationContext.h"

#include "platform/CommandMap.h"
#include "platform/DisplayObject.h"
#include "platform/EventBus.h"
#include "platform/Injector.h"
#include "platform/MediatorMap.h"
#include "platform/Stage.h"
#include "shell/CommandConfig.h"
#include "shell/Debug.h"
#include "shell/InjectorConfig.h"
#include "shell/MediatorConfig.h"
#include "shell/ScreenTable.h"
#include "shell/SequenceSteps.h"
#include "shell/StartList.h"

#include <stdexcept>

namespace {
// The injector shares what the context owns without taking ownership.
template <class T> std::shared_ptr<T> borrowed(T& object)
{
    // The aliasing constructor with an empty owner gives a pointer that counts no references and
    // deletes nothing, so the object must outlive its users.
    return std::shared_ptr<T>(std::shared_ptr<void>(), &object);
}
} // namespace

// The command and mediator maps take references to the bus, injector and stage, so those members
// have to stay declared ahead of them in the class.
ApplicationContext::ApplicationContext(const QSizeF& stageSize)
    : _bus(std::make_unique<EventBus>()),
      _stage(std::make_unique<Stage>()),
      _injector(std::make_unique<Injector>()),
      _commandMap(std::make_unique<CommandMap>(*_bus, *_injector)),
      _mediatorMap(std::make_unique<MediatorMap>(*_stage, *_bus, *_injector)),
      _screenTable(std::make_unique<ScreenTable>()),
      _bootSteps(std::make_unique<SequenceSteps>()),
      _postDecryptionSteps(std::make_unique<SequenceSteps>()),
      _serviceStarts(std::make_unique<StartList>()),
      _controllerStarts(std::make_unique<StartList>())
{
    _stage->setStageSize(stageSize);
    _injector->mapValue(borrowed(*this));
    _injector->mapValue(borrowed(*_bus));
    _injector->mapValue(borrowed(*_stage));
    Debug::log(QStringLiteral("Context created"), {}, this);
}

ApplicationContext::~ApplicationContext()
{
    // Runs in the destructor body, while _stage still exists.
    releaseContextView();
}

void ApplicationContext::setContextView(DisplayObject* view)
{
    releaseContextView();
    _contextView = view;
    _stage->setRoot(view);
}

void ApplicationContext::releaseContextView()
{
    // The root is cleared only while it is still this view; a root that was set on the stage
    // directly stays.
    if (_contextView && _stage->root() == _contextView)
        _stage->setRoot(nullptr);
    _contextView = nullptr;
}

void ApplicationContext::addConfiguration(Configuration configuration)
{
    _configurations.push_back(std::move(configuration));
}

void ApplicationContext::addAfterInitializing(std::function<void()> handler)
{
    _afterInitializing.push_back(std::move(handler));
}

void ApplicationContext::configure(const SubsystemRegistrations& subsystems)
{
    // Each lambda holds its own copy of the registrations, because it runs later, in initialize(),
    // when the caller's object may be gone.
    addConfiguration([subsystems](ApplicationContext& c) { CommandConfig::configure(c.commandMap(), subsystems); });
    addConfiguration([subsystems](ApplicationContext& c) { MediatorConfig::configure(c.mediatorMap(), subsystems); });
    addConfiguration([subsystems](ApplicationContext& c) { InjectorConfig::configure(c, subsystems); });
    addConfiguration([subsystems](ApplicationContext& c) { c.addEntries(subsystems); });
}

void ApplicationContext::addEntries(const SubsystemRegistrations& subsystems)
{
    registerPart(subsystems, &SubsystemRegistration::entries, *this);
}

void ApplicationContext::initialize()
{
    if (_initialized)
        throw std::logic_error("The application context is initialized once");
    // Set before the configurations run, so they already see isInitialized() as true, and a run
    // that throws cannot be repeated.
    _initialized = true;
    for (const Configuration& configure : _configurations)
        configure(*this);
    // A configuration may register handlers of its own; they run after the earlier ones.
    for (size_t i = 0; i < _afterInitializing.size(); ++i) {
        const auto handler = _afterInitializing[i]; // the list may grow meanwhile
        handler();
    }
}
