// A demo user's whole way through the future planner in the app's own
// window: login on the demo backend, the wizard's package downloaded by the
// content sync from the local content server, the dashboard's wizard tile,
// and all seven stages to the dashboard, driven by taps, swipes and the
// housing toggle on the wizard's stage. Right after each stage has left, the
// pension service holds what the stage wrote.
//
// QUORB_WIZARD_RUN_SHOTS=DIR saves a picture of the wizard's stage at each
// step into DIR (see scripts/wizard-run).
#include "support/AppWindowFixture.h"
#include "wizard/WizardTestSupport.h"

#include "content/ContentServerProcess.h"
#include "content/AssetsResourcesDataModel.h"
#include "platform/GpuRenderer.h"
#include "services/ExpenseIDs.h"
#include "services/QuorbService.h"
#include "shell/ApplicationModel.h"
#include "shell/LoadLocalPropertiesCommand.h"
#include "shell/ConfirmWindow.h"
#include "shell/DeviceUtil.h"
#include "shell/NetworkManager.h"
#include "shell/components/PointerDriver.h"
#include "views/DashboardView.h"
#include "views/components/dashboard/DashboardItem.h"
#include "wizard/PolaroidManager.h"
#include "wizard/WizardDAO.h"
#include "wizard/WizardDataProvider.h"
#include "wizard/Scaler.h"
#include "wizard/gui/ButtonExtd.h"
#include "wizard/gui/CustomToggleSwitchExtd.h"
#include "wizard/gui/GUI.h"
#include "wizard/gui/PopupAlert.h"
#include "wizard/gui/kit/KitButton.h"
#include "wizard/stageComponents/Human.h"
#include "wizard/stageManager/Stage.h"
#include "wizard/stageManager/StageAI.h"
#include "wizard/stageManager/StageManager.h"
#include "wizard/stageViews/StageView_01_PreIntro.h"
#include "wizard/stageViews/StageView_Base.h"

#include <QDir>
#include <QDirIterator>
#include <QResizeEvent>
#include <QTemporaryDir>
#include <cmath>
#include <map>

namespace {

using N = NavigationEvent;

const QString PASSWORD = QStringLiteral("Sonnenblume#2024");

// The package the build downloads: "lo" on phones, "hi" on tablets.
QString buildPackage()
{
    return DeviceUtil::isSmartphone() ? QStringLiteral("lo") : QStringLiteral("hi");
}

// The generated package laid out as the content server serves it: the
// build's remote list and the tree it names.
class ServedPackage
{
public:
    ServedPackage()
    {
        const QString from = QStringLiteral(QUORB_WIZARD_PACKAGE_DIR);
        QDirIterator it(from + "/assets", QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            const QString to = dir.filePath(QDir(from + "/assets").relativeFilePath(file));
            QDir().mkpath(QFileInfo(to).path());
            QFile::copy(file, to);
        }
        QFile::copy(from + "/lists/linux/" + buildPackage() + ".json", dir.filePath("remote.list"));
    }
    QString path() const { return dir.path(); }

private:
    QTemporaryDir dir;
};

// What a stage left in the pension service, and its photo's badge.
struct Pick
{
    int expenseId;
    int option;
};

class WizardJourney : public AppWindowFixture
{
protected:
    void SetUp() override {}
    // The app started against the content server: its file lists come from
    // there from the boot on.
    void startAgainst(const ContentServerProcess& server)
    {
        qputenv(LoadLocalPropertiesCommand::FILE_BACKEND_ENVIRONMENT, server.baseUrl().toUtf8());
        startApp(DimensionsUtil::BASELINE_MOBILE_DPI);
        // The offscreen platform resizes a shown window without a resize
        // notice reaching it: the notice is delivered here and the stage
        // follows the window's drawing area, as on a desktop when the wizard
        // turns the window.
        Clock::instance().addFrameListener([this] {
            if (window->viewport()->size() != window->size()) {
                QResizeEvent notice(window->size(), window->viewport()->size());
                QApplication::sendEvent(window.get(), &notice);
            }
            const QSize drawn = window->viewport()->size();
            if (app->appStage().stageSize().toSize() != drawn)
                app->appStage().setStageSize(drawn);
        }, &frameContext);
        NetworkManager::getInstance().overrideReading(NetworkManager::Reading{true, false});
        shots = qEnvironmentVariable("QUORB_WIZARD_RUN_SHOTS");
        if (!shots.isEmpty())
            QDir().mkpath(shots);
    }
    void TearDown() override
    {
        NetworkManager::getInstance().overrideReading(std::nullopt);
        qunsetenv(LoadLocalPropertiesCommand::FILE_BACKEND_ENVIRONMENT);
        if (app)
            AppWindowFixture::TearDown();
    }

    DashboardView& dashboard() const { return screen<DashboardView>(N::TARGET_DASHBOARD); }
    QuorbService& service() const { return app->context().injector().get<QuorbService>(); }
    static StageManager* manager() { return StageManager::exists() ? &StageManager::getInstance() : nullptr; }
    static IStageView* scene()
    {
        StageManager* m = manager();
        return m && m->currentStage() ? m->currentStage()->stageView() : nullptr;
    }
    static QString stageId()
    {
        IStageView* s = scene();
        return s ? s->stageInitDAO()->stageIdStr : QString();
    }
    static Stage& gpuStage() { return GpuRenderer::current()->stage(); }
    static void tapWizard(QPointF point) { PointerDriver(gpuStage()).click(point); }
    static void tapWizard(const DisplayObject& object)
    {
        tapWizard(object.mapRectToScene(object.contentBounds()).center());
    }
    // A finger drawn across the upper half of the stage, away from the controls.
    static void swipeWizard(bool towardsLeft)
    {
        const qreal y = Scaler::stageHeight() * 0.3;
        const qreal from = Scaler::centerX() + (towardsLeft ? 1 : -1) * Scaler::getScaledValue(200);
        const qreal to = Scaler::centerX() - (towardsLeft ? 1 : -1) * Scaler::getScaledValue(200);
        PointerDriver finger(gpuStage());
        finger.press({from, y});
        for (int i = 1; i <= 4; ++i)
            finger.move({from + (to - from) * i / 4, y});
        finger.release({to, y});
    }
    void shot(const QString& name)
    {
        if (!shots.isEmpty() && GpuRenderer::current())
            GpuRenderer::current()->snapshot().save(QDir(shots).filePath(buildPackage() + "-" + name + ".png"));
    }

    // Runs until the selection stage takes input with its controls shown.
    bool selectionReady(const QString& id)
    {
        const bool ready = runUntil([&] {
            auto* view = dynamic_cast<StageView_Base*>(scene());
            GUI* gui = StageAI::exists() ? StageAI::getInstance().gui() : nullptr;
            return stageId() == id && view && view->stageIsInInteractionMode() && gui && gui->selectButton()->isVisible()
                   && StageAI::getInstance().human()->upperBodyAnimState() == QLatin1String("idle")
                   && view->gui_lastScrollState().isEmpty();
        });
        runFor(800); // the controls have slid in
        return ready;
    }
    // Runs until the stage's scene has gone; keeps the badge the photo showed.
    bool leftStage(const QString& id, QString* badge = nullptr)
    {
        return runUntil([&] {
            if (badge) {
                const QString text = photoBadge();
                if (!text.isEmpty())
                    *badge = text;
            }
            return stageId() != id;
        });
    }
    static QString photoBadge()
    {
        DisplayObject* badge = PolaroidManager::exists() ? PolaroidManager::getInstance().badge() : nullptr;
        for (int i = 0; badge && i < badge->numChildren(); ++i)
            if (auto* label = dynamic_cast<TextField*>(badge->getChildAt(i)))
                return label->text();
        return {};
    }
    QString priceText(double expense) const { return QString::number(std::lround(expense)) + ",-"; }

    // Picks the centre scene after the given swipes; checks what the service
    // holds once the stage has left.
    void pickOn(const QString& id, int swipesLeft, Pick expected, bool toggleOwned = false)
    {
        SCOPED_TRACE(id.toStdString());
        ASSERT_TRUE(selectionReady(id));
        GUI& gui = *StageAI::getInstance().gui();
        if (toggleOwned) {
            tapWizard(*gui.toggle());
            runFor(400);
        }
        for (int i = 0; i < swipesLeft; ++i) {
            swipeWizard(true);
            ASSERT_TRUE(selectionReady(id));
        }
        shot(id);
        tapWizard(*gui.selectButton());
        QString badge;
        ASSERT_TRUE(leftStage(id, &badge));
        EXPECT_EQ(service().getSelectionForId(expected.expenseId, false), expected.option);
        EXPECT_EQ(badge, priceText(service().calcExpensesById(expected.expenseId, false, quint32(expected.option))));
        picks[expected.expenseId] = expected.option;
    }

    void loginAndDownload(ContentServerProcess& server)
    {
        startAgainst(server);
        registerDemoUser(PASSWORD);
        ASSERT_TRUE(waitForTheNextSecond());
        login(PASSWORD);
        ASSERT_TRUE(waitForScreen(N::TARGET_DASHBOARD));
        runFor(2500);
        ASSERT_TRUE(dashboard().wizardLocked());
        tap(*dashboard().tile(DashboardView::Wizard));
        runFor(400);
        // The download question opens in a window of its own: a tap there.
        for (int i = 0; i < 3 && !openDialogs<ConfirmWindow>().isEmpty(); ++i) {
            const DisplayObject& ok = *openDialogs<ConfirmWindow>().front()->okButton();
            ASSERT_NE(ok.stage(), nullptr);
            PointerDriver(*ok.stage()).click(ok.mapRectToScene(ok.contentBounds()).center());
            runFor(300);
        }
        auto& assets = app->context().injector().get<AssetsResourcesDataModel>();
        ASSERT_TRUE(runUntil([&] { return assets.assetsComplete() && !assets.isActive(); }))
            << "active " << assets.isActive() << ", files asked for " << server.requestedIds().size() << ", alerts "
            << alerts().join(" | ").toStdString() << ", questions " << openDialogs<ConfirmWindow>().size();
        closeAllDialogs();
        runFor(500);
        ASSERT_FALSE(dashboard().wizardLocked());
    }

    QString shots;
    std::map<int, int> picks;
    QObject frameContext;
};

} // namespace

TEST_F(WizardJourney, ADemoUserDownloadsTheWizardAndRunsAllSevenStagesToTheDashboard)
{
    ServedPackage package;
    ContentServerProcess server({"--assets", package.path()});
    loginAndDownload(server);

    tap(*dashboard().tile(DashboardView::Wizard));
    ASSERT_TRUE(waitForScreen(N::TARGET_WIZARD));

    // The pre-intro: the warning is confirmed, then a tap anywhere moves on.
    ASSERT_TRUE(runUntil([] {
        auto* preIntro = dynamic_cast<StageView_01_PreIntro*>(scene());
        PopupAlert* popup = preIntro ? preIntro->dataOverrideWarningPopup() : nullptr;
        return popup && popup->isVisible() && !popup->slide().isSliding();
    })) << "stage " << stageId().toStdString() << "; " << alerts().join(" | ").toStdString() << errors.join(" | ").toStdString()
        << " screen " << shown() << " size " << app->appStage().stageWidth() << "x" << app->appStage().stageHeight() << " window " << window->width() << "x" << window->height() << " manager " << StageManager::exists() << " renderer " << (GpuRenderer::current() != nullptr)
        << " running " << (GpuRenderer::current() && GpuRenderer::current()->isRunning()) << " records "
        << (StageManager::exists() ? StageManager::getInstance().stageRecords().size() : 0);
    shot("01_preIntro-warning");
    tapWizard(*dynamic_cast<StageView_01_PreIntro*>(scene())->dataOverrideWarningPopup()->okButton());
    ASSERT_TRUE(runUntil([] { return dynamic_cast<StageView_01_PreIntro*>(scene())->waitsForUserInteraction(); }));
    shot("01_preIntro");
    tapWizard(QPointF(Scaler::centerX(), Scaler::centerY()));
    ASSERT_TRUE(leftStage("01_preIntro"));

    // The family stage: once it has left, the service's present family is the
    // stage's, and the future one is drawn from it (children grown up by the
    // pension start leave it).
    ASSERT_TRUE(runUntil([] { return stageId() == QLatin1String("01_intro"); }));
    ASSERT_TRUE(runUntil([] {
        wizardtest::passFamilyStageOnTheWay(); // the family left as it is
        return stageId() != QLatin1String("01_intro");
    }));
    const auto& family = WizardDataProvider::getInstance().getWizardDAO()->st_02_family_familyDAO;
    EXPECT_EQ(service().getFamily(false).vecFamilyMembers.size(), family->vecFamilyMembers.size());
    EXPECT_LE(service().getFamily(true).vecFamilyMembers.size(), service().getFamily(false).vecFamilyMembers.size());

    pickOn("03_pet", 0, {ExpenseIDs::ID_PET, ExpenseIDs::PET_SMALL});
    pickOn("05_vehicles", 1, {ExpenseIDs::ID_TRANSPORT, ExpenseIDs::TRANSPORT_MOTORBIKE});
    pickOn("06_housing", 1, {ExpenseIDs::ID_HOUSING, ExpenseIDs::HOUSING_TOWNHOUSE_OWNED}, true);
    pickOn("07_vacation", 0, {ExpenseIDs::ID_VACATION, ExpenseIDs::VACATION_LOW_BUDGET});

    // The timelapse, then the dashboard; the picks stay.
    ASSERT_TRUE(runUntil([] { return stageId() == QLatin1String("08_timelapse"); }));
    shot("08_timelapse");
    ASSERT_TRUE(runUntil([&] { // the time travel played, the report not saved
        GpuRenderer* renderer = GpuRenderer::current();
        if (renderer && !renderer->isRunning()) // the calculator panel is open over the wizard: close it
            app->context().bus().dispatchEvent(NavigationEvent(NavigationEvent::WIZARD_OFFCANVAS_CLOSED));
        else if (auto* timelapse = wizardtest::currentScene<StageView_08_Timelapse>())
            wizardtest::playTimelapseWhenReady(*timelapse, false);
        return shown() == qint32(N::TARGET_DASHBOARD);
    }));
    for (const auto& [expenseId, option] : picks)
        EXPECT_EQ(service().getSelectionForId(expenseId, false), option) << expenseId;
    EXPECT_TRUE(errors.isEmpty()) << errors.join(" | ").toStdString();
    EXPECT_TRUE(alerts().isEmpty()) << alerts().join(" | ").toStdString();
}
