/*
 * Runs form mediators in a real application context while a fake answers for the backend and a
 * recorder listens on the bus. SetUp() maps the services and then starts recording. A test shows a
 * form with showForm(), dispatches view events on it and reads the outcome from the recorded
 * events, the credentials model, the open dialogs and the fake's call list. By default the fake
 * answers inside the call, so a chain of requests can finish before dispatchEvent() returns.
 */
#pragma once

#include "QuorbSubsystems.h"
#include "shell/components/BrandStageFixture.h"
#include "shell/components/OpenDialogs.h"

#include "platform/Event.h"
#include "platform/EventBus.h"
#include "platform/Injector.h"
#include "platform/ListenerScope.h"
#include "platform/MediatorMap.h"
#include "platform/PointerEvent.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "security/AbstractBackendService.h"
#include "security/CredentialStorage.h"
#include "shell/AlertWindow.h"
#include "shell/ApplicationContext.h"
#include "shell/ConfirmWindow.h"
#include "shell/CredentialsModel.h"
#include "shell/DialogUtil.h"
#include "shell/MediatorConfig.h"
#include "shell/NavigationEvent.h"

#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <vector>

// A backend whose answers the test decides; it answers at once unless told
// to hold the answers back until the test releases them.
class FakeBackend : public AbstractBackendService
{
public:
    void checkAvailability(AvailabilityCallback callback) override
    {
        calls << QStringLiteral("checkAvailability");
        // Copied at call time, so a test can prove that the name was stored before this call and
        // not after it. Without a model the name is empty.
        nameAtAvailability = credentials ? credentials->loginName() : QString();
        // A held callback stays in its vector after a test has called it, so front() remains the
        // first request of that test.
        if (holdAnswers)
            heldAvailability.push_back(std::move(callback));
        else
            callback(available);
    }
    void getToken(const QString& username, const QString& password, ResponseCallback callback) override
    {
        calls << QStringLiteral("getToken");
        tokenUser = username;
        tokenPassword = password;
        if (holdAnswers)
            heldToken.push_back(std::move(callback));
        else
            callback(token);
    }

    // Not owned; SetUp() points it at the singleton in the context's injector.
    CredentialsModel* credentials = nullptr;
    bool available = true;
    bool holdAnswers = false;
    // The default answer is a success with status 200 and the refresh token "rt-1". A test that
    // needs another answer assigns it before triggering the request.
    BackendResponseModel token{QString(), QStringLiteral(R"({"access_token":"a","refresh_token":"rt-1"})"), 200};
    QStringList calls;
    QString nameAtAvailability;
    QString tokenUser;
    QString tokenPassword;
    std::vector<AvailabilityCallback> heldAvailability;
    std::vector<ResponseCallback> heldToken;
};

// The forms' part of the application context: the mediator map as the app
// configures it, the credentials model, a storage folder of its own and the
// fake backend. It records what the mediators send on the bus.
class LoginMediatorTest : public BrandStageFixture
{
protected:
    void SetUp() override
    {
        BrandStageFixture::SetUp();
        context = std::make_unique<ApplicationContext>(QSizeF(390, 844));
        appRoot = std::make_unique<DisplayObject>();
        context->setContextView(appRoot.get());
        MediatorConfig::configure(context->mediatorMap(), quorbSubsystems());
        // Must be mapped before backend->credentials is set, because credentials() resolves the
        // model through this mapping.
        injector().mapSingleton<CredentialsModel>();
        // Every test gets a fixture object of its own and thus a fresh temporary folder, so a
        // record written by one test cannot turn up in the next.
        injector().mapValue(std::make_shared<CredentialStorage>(storage.path()));
        backend = std::make_shared<FakeBackend>();
        backend->credentials = &credentials();
        // Registered under the interface type, so a lookup of AbstractBackendService yields the
        // fake, while the harness keeps a typed pointer to steer it.
        injector().mapValue<AbstractBackendService>(backend);
        DialogUtil::init(&context->stage());
        // The listener only borrows the event, which is often a temporary of the sender, so a
        // clone is kept for the checks that follow.
        for (const QString& type : recordedTypes())
            _listeners.listen(bus(), type, [this](const Event& e) { heard.push_back(e.clone()); });
    }
    void TearDown() override
    {
        // Dialogs close while DialogUtil still has its stage. The listeners capture this and hang
        // on the context's bus, so they are cleared before the context goes.
        closeAllDialogs();
        DialogUtil::init(nullptr);
        _listeners.clear();
        context->releaseContextView();
        appRoot.reset();
        context.reset();
        BrandStageFixture::TearDown();
    }
    // Called from SetUp() rather than a constructor, where the override of the derived fixture
    // could not be reached yet.
    virtual QStringList recordedTypes() const = 0;

    Injector& injector() const { return context->injector(); }
    EventBus& bus() const { return context->bus(); }
    CredentialsModel& credentials() const { return injector().get<CredentialsModel>(); }
    // The root takes ownership; the returned pointer is good only while the form stays alive.
    template <class V> V* showForm(std::unique_ptr<V> form) { return appRoot->addChild(std::move(form)); }

    QStringList heardTypes() const
    {
        QStringList types;
        for (const auto& e : heard)
            types << e->type();
        return types;
    }
    // The targets of the "switchView" requests heard.
    std::vector<quint32> switches() const
    {
        std::vector<quint32> targets;
        for (const auto& e : heard)
            if (e->type() == NavigationEvent::SWITCH_VIEW)
                targets.push_back(e->as<NavigationEvent>()->to());
        return targets;
    }
    // Messages of the open alerts (confirmations not counted), oldest first.
    static QStringList alertMessages()
    {
        QStringList messages;
        for (AlertWindow* alert : openDialogs<AlertWindow>())
            messages << alert->messageField()->text();
        return messages;
    }
    static QStringList alertTitles()
    {
        QStringList titles;
        for (AlertWindow* alert : openDialogs<AlertWindow>())
            titles << alert->titleField()->text();
        return titles;
    }
    static QString brandText(const QString& id) { return WhiteLabelContext::instance().getString(id); }
    // Dispatches on the button itself with default coordinates, so neither the layout nor a hit
    // test plays a part.
    static void click(DisplayObject& button) { button.dispatchEvent(PointerEvent(PointerEvent::CLICK, {}, {})); }

    QTemporaryDir storage;
    std::unique_ptr<ApplicationContext> context;
    std::unique_ptr<DisplayObject> appRoot; // outlives the context, which releases it
    std::shared_ptr<FakeBackend> backend;
    std::vector<std::unique_ptr<Event>> heard;

private:
    ListenerScope _listeners;
};
