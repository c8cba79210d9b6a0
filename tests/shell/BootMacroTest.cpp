/*
 * Boots the application's real context with packaged files that each test supplies, then checks
 * models, views and events. start builds the context over an unreachable backend and initializes
 * it; runAll then releases the brand's resources, and advancing the clock lets the timed steps run
 * out. Boot-complete and alert events are cloned into heard on the way. The boot does not go on
 * before the resources have loaded, so a test that wants the end of it needs both steps.
 */
#include "PackagedFolder.h"
#include "ShellHarness.h"
#include "shell/whitelabel/ContextHarness.h"

#include "content/AssetsResourcesDataModel.h"
#include "content/VideosResourcesDataModel.h"
#include "security/CredentialStorage.h"
#include "services/QuorbService.h"
#include "shell/APIDataModel.h"
#include "shell/ApplicationContainerView.h"
#include "shell/ApplicationEvent.h"
#include "shell/ApplicationMessageEvent.h"
#include "shell/ApplicationModel.h"
#include "shell/ApplicationPreloaderView.h"
#include "shell/CommandConfig.h"
#include "shell/DashboardModel.h"
#include "shell/DevicesDataModel.h"
#include "shell/NavigationEvent.h"
#include "shell/UIPositionModel.h"
#include "shell/ViewController.h"

#include <QJsonArray>
#include <QTcpServer>
#include <gtest/gtest.h>

namespace {

// Pairs the id under which APIDataModel keeps a page with the name of its packaged file; the two
// differ for grundlagen and nutzung.
const QString PAGES[][2] = {{"datenschutz", "datenschutz.html"},
                            {"impressum", "impressum.html"},
                            {"grundlagen", "berechnungsgrundlagen.html"},
                            {"nutzung", "nutzungshinweise.html"}};

// One arg call replaces each %1, so a single host serves all the addresses. With an empty host,
// backendUrl is empty and base becomes "/index.html".
QByteArray properties(const QString& host)
{
    return QStringLiteral(R"({
  "backendUrl": "%1",
  "maintenance": {"ios": "%1/ios.json", "android": "%1/android.json", "desktop": "%1/desktop.json"},
  "paths": {"base": "%1/index.html", "wiki-cats": "%1/wp-json/api/cats", "page-cats": "%1/wp-json/api/pages"},
  "meta": {"dateCreated": "30-06-2016", "logout-timeout": 180},
  "dashboard": {"automaticScrolling": true},
  "video": {"showDeferredCompensation": false}
})")
        .arg(host)
        .toUtf8();
}

// The app's context with its real maps, started by "booting" as the app
// starts it; the brand's resources load when the test says so.
class Boot : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // The context goes first, because it was given root as a raw pointer and must not outlive
        // it.
        context.reset();
        root.reset();
        resources.reset();
        Clock::instance().reset();
    }

    // Stops once the resources have been released; steps that wait for a timeout need the test to
    // advance the clock.
    void boot()
    {
        start();
        resources->runAll();
    }

    // Up to "booting"; the resources have not loaded yet.
    void start()
    {
        Clock::instance().reset();
        resources = std::make_unique<ContextHarness>(QStringLiteral(QUORB_SOURCE_ASSET_DIR));
        root = std::make_unique<DisplayObject>();
        context = std::make_unique<ApplicationContext>(QSizeF(390, 844));
        context->setContextView(root.get());
        // Index 0 keeps the splash at the bottom, below the screens that the boot adds to root.
        splash = root->addChildAt(new ApplicationPreloaderView(root.get(), true), 0);
        context->configure(quorbSubsystems());
        // Handed over before initialize, so that the listeners are in place when the boot sends
        // its first event.
        context->addConfiguration([this](ApplicationContext& c) { standIns(c); });
        context->initialize();
    }

    void standIns(ApplicationContext& c)
    {
        Injector& injector = c.injector();
        // The backend is mapped without asking, so that UnreachableBackend is the one in use. The
        // two services after it are mapped only if the real maps have not done so already.
        injector.mapSingletonOf<AbstractBackendService, UnreachableBackend>();
        if (!injector.hasMapping<QuorbService>())
            injector.mapSingleton<QuorbService>();
        if (!injector.hasMapping<CredentialStorage>())
            injector.mapSingleton<CredentialStorage>();
        // The listener gets a reference that is good for the dispatch only, so a clone is kept for
        // the checks afterwards.
        for (const QString& type : {ApplicationEvent::BOOT_COMPLETE, ApplicationMessageEvent::SHOW_ALERT})
            listeners.listen(c.bus(), type, [this](const Event& e) { heard.push_back(e.clone()); });
    }

    template <class T> T& get() const { return context->injector().get<T>(); }
    int count(const QString& type) const
    {
        return int(std::count_if(heard.begin(), heard.end(), [&](const auto& e) { return e->type() == type; }));
    }
    int bootCompletes() const { return count(ApplicationEvent::BOOT_COMPLETE); }

    PackagedFolder packaged;
    std::unique_ptr<ContextHarness> resources;
    std::unique_ptr<DisplayObject> root;
    std::unique_ptr<ApplicationContext> context;
    DisplayObject* splash = nullptr;
    ListenerScope listeners;
    std::vector<std::unique_ptr<Event>> heard;
};

TEST_F(Boot, EndsInOneBootCompleteWithTheInviteCodeScreenOnAFreshDevice)
{
    // The empty host gives the configuration addresses without a server.
    packaged.write("app.properties", properties(QString()));
    for (const auto& page : PAGES)
        packaged.copy(page[1]);
    boot();
    // A minute is well beyond the four timeouts of five seconds that a boot can run into, so a
    // second BOOT_COMPLETE would be counted too.
    Clock::instance().advance(60000);

    EXPECT_EQ(bootCompletes(), 1);
    EXPECT_FALSE(splash->isOnStage());
    EXPECT_EQ(get<ViewController>().currentView(), qint32(NavigationEvent::TARGET_AUTH_USER));
    EXPECT_TRUE(get<ViewController>().viewOf(NavigationEvent::TARGET_AUTH_USER)->isOnStage());
    EXPECT_EQ(get<UIPositionModel>().globalStage(), &context->stage());
    EXPECT_FALSE(get<DevicesDataModel>().getDeviceOS().isEmpty());
    // The cast relies on standIns having mapped the abstract service to UnreachableBackend.
    EXPECT_EQ(static_cast<UnreachableBackend&>(get<AbstractBackendService>()).initCalls, 1);

    // The container of the first step lies above the splash, below the screens.
    int containerIndex = -1;
    for (int i = 0; i < root->numChildren(); ++i)
        if (dynamic_cast<ApplicationContainerView*>(root->getChildAt(i)))
            containerIndex = i;
    // Guards the comparison below: the -1 of a container that was not found would pass as lying
    // under the screens.
    ASSERT_GE(containerIndex, 0);
    const DisplayObject* screens = get<ViewController>().viewOf(NavigationEvent::TARGET_AUTH_USER)->parentObject();
    EXPECT_LT(containerIndex, root->getChildIndex(screens));

    for (const auto& page : PAGES) {
        // The id selects which page localHTMLFile returns, so it is set anew for each comparison
        // with the source text.
        get<APIDataModel>().setLocalHTMLFileID(page[0]);
        EXPECT_EQ(get<APIDataModel>().localHTMLFile(), QString::fromUtf8(PackagedFolder::source(page[1]))) << page[0].toStdString();
    }
}

TEST_F(Boot, ConfigurationFillsTheModels)
{
    packaged.write("app.properties", properties(QStringLiteral("https://backend.test")));
    boot();
    Clock::instance().advance(60000);

    const auto& application = get<ApplicationModel>();
    EXPECT_EQ(application.backendUrl(), "https://backend.test");
    // The maintenance block has one address per platform, and here the desktop one is picked.
    EXPECT_EQ(application.maintenanceUrl(), "https://backend.test/desktop.json");
    // The 180 seconds of logout-timeout arrive as milliseconds.
    EXPECT_EQ(application.logoutMaxTime(), 180000);
    EXPECT_EQ(application.metaInformation().value("dateCreated").toString(), "30-06-2016");
    EXPECT_FALSE(application.showDeferredCompensationVideo());
    EXPECT_TRUE(get<DashboardModel>().automaticSlideScrollingEnabled);
    EXPECT_EQ(get<APIDataModel>().paths().value("base").toString(), "https://backend.test/index.html");
    // The boot has set no wiki path of its own, so the base path answers.
    EXPECT_EQ(get<APIDataModel>().currentWikiPath(), "https://backend.test/index.html");
}

TEST_F(Boot, MissingConfigurationAndPageStillEndInOneBootComplete)
{
    // Copies three of the four pages and writes no app.properties, so two separate loads fail in
    // the same boot.
    for (const auto& page : PAGES)
        if (page[0] != "impressum")
            packaged.copy(page[1]);
    boot();
    Clock::instance().advance(60000);

    EXPECT_EQ(bootCompletes(), 1);
    EXPECT_TRUE(get<ApplicationModel>().backendUrl().isEmpty());
    EXPECT_EQ(get<ApplicationModel>().logoutMaxTime(), 0);
    EXPECT_FALSE(get<DashboardModel>().automaticSlideScrollingEnabled);
    EXPECT_FALSE(get<APIDataModel>().paths().contains("base"));
    APIDataModel& api = get<APIDataModel>();
    for (const auto& page : PAGES) {
        api.setLocalHTMLFileID(page[0]);
        // Null is expected for impressum and text for the others: one missing page must not cost
        // the rest.
        EXPECT_EQ(api.localHTMLFile().isNull(), page[0] == "impressum") << page[0].toStdString();
    }
    EXPECT_FALSE(get<AssetsResourcesDataModel>().dataAvailable());
    // A missing file raises no alert, unlike a server that does not answer.
    EXPECT_EQ(count(ApplicationMessageEvent::SHOW_ALERT), 0);
}

TEST_F(Boot, ConfigurationThatDoesNotParseLeavesTheDefaults)
{
    packaged.write("app.properties", "{ not json");
    boot();
    Clock::instance().advance(60000);
    EXPECT_EQ(bootCompletes(), 1);
    EXPECT_TRUE(get<ApplicationModel>().backendUrl().isEmpty());
}

// Every list request goes to a server that never answers: each step gives up
// after its five seconds, in turn, and the boot completes after the last.
TEST_F(Boot, SilentServersDelayTheBootByEachStepsTimeoutOnly)
{
    // Accepts connections but never sends a reply. The sockets are real while the timeouts run on
    // the stepped clock, so the test does not take twenty seconds.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    packaged.write("app.properties", properties(QStringLiteral("http://127.0.0.1:%1").arg(silent.serverPort())));
    boot();

    // Four steps time out one after another, which makes 4 * 5000 = 20000 ms; at 19999 the last
    // one is still waiting.
    Clock::instance().advance(4 * 5000 - 1);
    EXPECT_EQ(bootCompletes(), 0);
    Clock::instance().advance(1);
    EXPECT_EQ(bootCompletes(), 1);

    const QString timeout = WhiteLabelContext::instance().getString("@strings/syncErrorBackendTimeout");
    std::vector<QString> alerts;
    for (const auto& e : heard)
        if (e->type() == ApplicationMessageEvent::SHOW_ALERT)
            alerts.push_back(e->as<ApplicationMessageEvent>()->message());
    // Two of the four timeouts raise an alert; the others pass in silence.
    EXPECT_EQ(alerts, (std::vector<QString>{timeout, timeout}));
    EXPECT_FALSE(get<AssetsResourcesDataModel>().dataAvailable());
    EXPECT_FALSE(get<VideosResourcesDataModel>().dataAvailable());
    // The key has to be there with an empty array: a missing key would give an undefined value,
    // which does not equal one.
    EXPECT_EQ(get<APIDataModel>().paths().value("wikiPaths"), QJsonArray());
}

TEST_F(Boot, NothingMoreBeforeTheResourcesHaveLoaded)
{
    packaged.write("app.properties", properties(QString()));
    start();
    // Time alone must not carry the boot past this point, however much of it goes by.
    Clock::instance().advance(60000);
    EXPECT_EQ(bootCompletes(), 0);
    // -1 means that no screen has been shown yet.
    EXPECT_EQ(get<ViewController>().currentView(), -1);
    EXPECT_TRUE(get<ApplicationModel>().backendUrl().isEmpty());

    // The same context goes on from where it was held, so the count must reach one without another
    // start.
    resources->runAll();
    Clock::instance().advance(60000);
    EXPECT_EQ(bootCompletes(), 1);
}

} // namespace
