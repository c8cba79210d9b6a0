#pragma once

#include "platform/Clock.h"
#include "platform/CommandMap.h"
#include "platform/DisplayObject.h"
#include "platform/Event.h"
#include "platform/EventBus.h"
#include "platform/Injector.h"
#include "platform/ListenerScope.h"
#include "platform/MediatorMap.h"
#include "platform/Stage.h"
#include "QuorbSubsystems.h"
#include "content/VideoPlayerViewController.h"
#include "security/AbstractBackendService.h"
#include "shell/ApplicationEvent.h"
#include "shell/ApplicationContext.h"
#include "shell/InjectorConfig.h"
#include "shell/MediatorConfig.h"
#include "shell/ViewController.h"
#include "shell/whitelabel/ContextHarness.h"

#include <QStringList>
#include <memory>
#include <vector>

// A backend that is never reachable and answers every call with a failure.
class UnreachableBackend : public AbstractBackendService
{
public:
    void init() override { ++initCalls; }
    void checkAvailability(AvailabilityCallback callback) override { callback(false); }
    void loadMenu(ResponseCallback callback) override { callback(failed()); }
    void getStage3DAssetList(const QString&, const QString&, ResponseCallback callback) override
    {
        callback(failed());
    }
    int initCalls = 0;

private:
    static BackendResponseModel failed()
    {
        BackendResponseModel answer;
        answer.code = 500;
        return answer;
    }
};

// The application context as the app fills it (mediator map, injector,
// screens and sequence steps; the command map only when asked), on a root view of the given stage size, with
// an unreachable backend and the brand's resources loaded, as they are when
// the controllers start. The clock starts clean.
class ShellHarness
{
public:
    explicit ShellHarness(QSizeF stageSize = QSizeF(390, 844),
                          const QString& assetRoot = QStringLiteral(QUORB_SOURCE_ASSET_DIR))
        : _resources(assetRoot),
          _root(std::make_unique<DisplayObject>()),
          _context(std::make_unique<ApplicationContext>(stageSize))
    {
        Clock::instance().reset();
        _resources.load();
        _context->setContextView(_root.get());
        const SubsystemRegistrations subsystems = quorbSubsystems();
        MediatorConfig::configure(_context->mediatorMap(), subsystems);
        InjectorConfig::mapSingletons(injector(), subsystems);
        _context->addEntries(subsystems);
        injector().mapSingletonOf<AbstractBackendService, UnreachableBackend>();
    }
    ~ShellHarness()
    {
        _listeners.clear();
        _context.reset();
        Clock::instance().reset();
    }

    ApplicationContext& context() const { return *_context; }
    Injector& injector() const { return _context->injector(); }
    EventBus& bus() const { return _context->bus(); }
    Stage& stage() const { return _context->stage(); }
    DisplayObject& root() const { return *_root; }
    template <class T> T& get() const { return injector().get<T>(); }

    // Keeps a copy of every event of the type sent on the bus.
    void record(const QString& type)
    {
        _listeners.listen(bus(), type, [this](const Event& e) { heard.push_back(e.clone()); });
    }
    QStringList heardTypes() const
    {
        QStringList types;
        for (const auto& e : heard)
            types << e->type();
        return types;
    }
    int count(const QString& type) const { return int(heardTypes().count(type)); }
    void send(const Event& event) const { bus().dispatchEvent(event); }

    // The screens built as after the boot: the screen controller (of the
    // phone build when `smartphone`, which turns the stage for the player and
    // the wizard) and the video controller started, "bootComplete" sent.
    void startScreensAfterBoot(bool smartphone = false)
    {
        injector().mapValue(std::make_shared<ViewController>(injector(), smartphone));
        get<ViewController>().init();
        get<VideoPlayerViewController>().init();
        send(ApplicationEvent(ApplicationEvent::BOOT_COMPLETE, true));
    }

    std::vector<std::unique_ptr<Event>> heard;

private:
    ContextHarness _resources;
    std::unique_ptr<DisplayObject> _root; // outlives the context, which releases it
    std::unique_ptr<ApplicationContext> _context;
    ListenerScope _listeners;
};
