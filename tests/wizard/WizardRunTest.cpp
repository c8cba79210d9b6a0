/*
 * Runs the wizard inside a logged-in app and checks how it opens, freezes, resumes, reports errors
 * and returns to the dashboard. open() switches to the wizard and waits for the first stage. The
 * tests then let time pass with runUntil, or with runUntilPicking where the stages have to be
 * played, and read the outcome from StageManager, the host view and the events the shell has
 * recorded. StageManager and ResourceManager are shared by the whole process, so several tests
 * check that they are gone once the wizard has ended. BrokenPackage damages the stored package
 * before its app is created.
 */
#include "wizard/WizardTestSupport.h"

#include "calculator/pdf/PDFCreationEvent.h"
#include "calculator/pdf/PDFReportFile.h"
#include "platform/GpuRenderer.h"
#include "services/ExpenseIDs.h"
#include "shell/ApplicationMessageEvent.h"
#include "shell/DeviceUtil.h"
#include "QuorbSubsystems.h"
#include "shell/CommandConfig.h"
#include "shell/CredentialsModel.h"
#include "shell/DevicesDataModel.h"
#include "shell/NavigationEvent.h"
#include "shell/whitelabel/WhiteLabelContext.h"
#include "wizard/WizardMainView.h"
#include "wizard/WizardMainViewGpu.h"
#include "wizard/sound/SoundPlayer.h"
#include "wizard/stageManager/Stage.h"
#include "wizard/stageManager/StageAI.h"
#include "wizard/stageManager/StageFilter.h"
#include "wizard/stageManager/StageManager.h"
#include "wizard/stageViews/StageView_08_Timelapse.h"

#include <QGuiApplication>
#include <algorithm>
#include <string>
#include <gtest/gtest.h>

using namespace wizardtest;

namespace {

using N = NavigationEvent;

// One run: the package's name and the size of the app's window. Both go into the test's name.
struct Run
{
    const char* package;
    QSizeF size;
};

// The package the build uses ("lo" on phone builds).
const char* buildPackage()
{
    return DeviceUtil::isSmartphone() ? "lo" : "hi";
}

std::string runName(const ::testing::TestParamInfo<Run>& info)
{
    // GoogleTest accepts only letters, digits and underscores in these names and needs them to be
    // unique, hence "hi_390x844" with the size cut to whole numbers.
    return std::string(info.param.package) + "_" + std::to_string(int(info.param.size.width())) + "x"
           + std::to_string(int(info.param.size.height()));
}

// The app opened on the wizard from the build's package in storage, at
// phone or tablet size, and stepped by the clock until it ends.
class WizardRun : public WizardAppTest<Run>
{
protected:
    ViewController& screens() { return logged->shell.get<ViewController>(); }
    WizardMainView& host() { return *static_cast<WizardMainView*>(screens().viewOf(N::TARGET_WIZARD)); }
    bool onDashboard() { return screens().currentView() == qint32(N::TARGET_DASHBOARD); }
    // Gives -1 when there is no manager, so a condition that is still polled after the wizard has
    // closed can ask for the index.
    int stageIndex() { return StageManager::exists() ? StageManager::getInstance().currentStageIndex() : -1; }
    bool stageShown()
    {
        // The order matters: the manager, then its stage, then the stage's view, each tested
        // before it is used. Between two stages any of the later ones may be absent.
        return StageManager::exists() && StageManager::getInstance().currentStage()
               && StageManager::getInstance().currentStage()->stageView();
    }

    void open()
    {
        openWizard();
        // Recorded before the first stage is up, so the tests can count the calculator's openings
        // from zero.
        logged->shell.record(N::CALC_OVER_WIZARD);
        ASSERT_TRUE(runUntil([&] { return stageShown(); }, 10000));
    }
};

INSTANTIATE_TEST_SUITE_P(Sizes, WizardRun,
                         ::testing::Values(Run{buildPackage(), QSizeF(390, 844)}, Run{buildPackage(), QSizeF(1180, 820)}),
                         runName);

} // namespace

TEST_P(WizardRun, RunsAllSevenStagesToTheDashboardFreeingEachStagesPackages)
{
    open();
    // The condition below is called over and over, and a stage is entered here only the first time
    // its view is seen. The list therefore shows the order of the stages as well as their number.
    QList<int> seen;
    bool onlyOwnPackages = true;
    bool poolLetGo = false;
    ASSERT_TRUE(runUntilPicking([&] {
        if (stageShown() && !seen.contains(stageIndex())) {
            seen << stageIndex();
            auto& manager = StageManager::getInstance();
            const QString c = manager.getCurrentStageInitDAO()->characterIdStr;
            // What should be loaded at that moment is the character's pool and the packages of the
            // current stage, nothing left over from the stage before. Both lists are sorted
            // because the order of loading does not matter, and &= keeps a single mismatch until
            // the end.
            QStringList expected = StageManager::poolPackagesOf(c) + manager.stagePackages();
            QStringList held = ResourceManager::getInstance().loadedPackages();
            expected.sort();
            held.sort();
            onlyOwnPackages &= held == expected;
        }
        // Once the timelapse's own figure has taken over, the character's pool goes.
        if (stageIndex() == 6 && !poolLetGo && StageManager::getInstance().currentStage()) {
            // Index 6 is the timelapse, the last of the seven. The flag is set once its view has a
            // state and no loaded package belongs to the character's pool any more, and after that
            // it is not checked again.
            const auto* timelapse =
                dynamic_cast<const StageView_08_Timelapse*>(StageManager::getInstance().currentStage()->stageView());
            const QString c = StageManager::getInstance().getCurrentStageInitDAO()->characterIdStr;
            const QStringList held = ResourceManager::getInstance().loadedPackages();
            poolLetGo = timelapse && !timelapse->viewState().isEmpty()
                        && std::none_of(held.begin(), held.end(), [&](const QString& p) {
                               return StageManager::poolPackagesOf(c).contains(p);
                           });
        }
        // Only this value ends the run; the checks above merely take notes along the way.
        return onDashboard();
    }, 120000)); // the timelapse alone takes about half a minute
    EXPECT_EQ(seen, (QList<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(onlyOwnPackages);
    EXPECT_TRUE(poolLetGo);
    // Each selection stage picked its first scene.
    QuorbService& service = logged->service();
    // runUntilPicking makes the choices, and these lines show that they reached the service and
    // outlive the wizard.
    EXPECT_EQ(service.getSelectionForId(ExpenseIDs::ID_PET, false), ExpenseIDs::PET_SMALL);
    EXPECT_EQ(service.getSelectionForId(ExpenseIDs::ID_TRANSPORT, false), ExpenseIDs::TRANSPORT_BICYCLE);
    EXPECT_EQ(service.getSelectionForId(ExpenseIDs::ID_HOUSING, false), ExpenseIDs::HOUSING_FLAT_RENTED);
    EXPECT_EQ(service.getSelectionForId(ExpenseIDs::ID_VACATION, false), ExpenseIDs::VACATION_LOW_BUDGET);
    // The GPU scene is gone on the next turn after the host was left.
    runUntil([] { return false; }, 100);
    // The wait before this line has a condition that never holds, so it does nothing but let time
    // pass. The teardown needs that, as the renderer does not go at once.
    EXPECT_EQ(host().renderer(), nullptr);
    EXPECT_FALSE(StageManager::exists());
    EXPECT_FALSE(ResourceManager::exists());
    EXPECT_EQ(logged->shell.count(ApplicationMessageEvent::SHOW_ALERT), 0);
}

// The report's road through the app: the timelapse's request reaches the PDF
// report, whose outcome reaches the PDF popup; a report that could not be
// written (a folder stands where its file goes) is told apart. On landscape
// stages, as the wizard stands (a portrait phone cuts off the popups' right
// half, the save warning's yes with it).
using WizardReport = WizardRun;
// The alias makes a second suite on the same fixture with sizes of its own. The report test is
// thus not run at 390 x 844, and the WizardRun tests are not run at 844 x 390.
INSTANTIATE_TEST_SUITE_P(Landscape, WizardReport,
                         ::testing::Values(Run{buildPackage(), QSizeF(844, 390)}, Run{buildPackage(), QSizeF(1180, 820)}),
                         runName);

TEST_P(WizardReport, TheTimelapseHasTheReportMadeAndTellsAFailedOneApart)
{
    for (const bool blocked : {false, true}) {
        SCOPED_TRACE(blocked ? "blocked" : "written");
        // Drops the app of the first pass, so the second one starts with a new shell and its event
        // counts begin at zero again.
        logged.reset();
        open();
        // Connects the app's commands to this shell's context, so that the request for a report is
        // acted on. It has to happen before the timelapse sends it.
        CommandConfig::configure(logged->shell.context().commandMap(), quorbSubsystems());
        logged->shell.record(PDFCreationEvent::START_CREATION);
        logged->shell.record(PDFCreationEvent::CREATION_COMPLETE);
        // The path depends on this shell's device and credentials models, so it is resolved anew
        // in each pass.
        const QString file = PDFReportFile::resolve(logged->shell.get<DevicesDataModel>(), logged->shell.get<CredentialsModel>());
        QFile::remove(file);
        // An earlier run may have left a file or a folder at this path, so both kinds are removed
        // before one is put there on purpose.
        QDir(file).removeRecursively();
        if (blocked)
            QDir().mkpath(file);
        QString shown;
        ASSERT_TRUE(runUntil([&] {
            // The popup is gone by the time the dashboard shows, so its text is copied while the
            // run goes on, as long as the close button is visible. In the other stages
            // currentScene gives null and the next choice is made.
            if (auto* timelapse = currentScene<StageView_08_Timelapse>()) {
                if (PopupWindow* pdf = timelapse->pdfPopup(); pdf && pdf->closeButton()->isVisible())
                    shown = pdf->text()->text();
                playTimelapseWhenReady(*timelapse, true);
            } else {
                pickWhenReady();
            }
            return onDashboard();
        }, 120000));
        EXPECT_EQ(logged->shell.count(PDFCreationEvent::START_CREATION), 1);
        // Asserted, not just expected, because the search below is dereferenced without a test and
        // relies on there being a match.
        ASSERT_EQ(logged->shell.count(PDFCreationEvent::CREATION_COMPLETE), 1);
        const auto& complete = *std::find_if(logged->shell.heard.begin(), logged->shell.heard.end(), [](const auto& e) {
            return e->type() == PDFCreationEvent::CREATION_COMPLETE;
        });
        EXPECT_EQ(complete->as<PDFCreationEvent>()->success(), !blocked);
        const QString failure = WhiteLabelContext::instance().getString(QStringLiteral("@strings/wizardPopupPDFFailed"));
        EXPECT_FALSE(shown.isEmpty());
        // Compares two truth values: the failure text must appear when the path is blocked and
        // must not appear when the report was written.
        EXPECT_EQ(shown == failure, blocked);
        // A folder is not a file for isFile(), so the blocked pass gives false although something
        // exists at the path.
        EXPECT_EQ(QFileInfo(file).isFile(), !blocked);
        QFile::remove(file);
        QDir(file).removeRecursively();
    }
}

TEST_P(WizardRun, TwoBlurCyclesFreezeTheSceneAndLeaveNothingBehind)
{
    open();
    auto* root = host().root();
    // The second round shows that closing the calculator leaves everything ready for another
    // opening. The event count rises by one each time.
    for (int cycle = 0; cycle < 2; ++cycle) {
        StageManager::getInstance().onBtnSettingsTouched();
        // Lets the blur finish. Only then is the calculator announced and the renderer stopped.
        runUntil([] { return false; }, 320);
        EXPECT_EQ(logged->shell.count(N::CALC_OVER_WIZARD), cycle + 1);
        EXPECT_FALSE(host().renderer()->isRunning());
        const int index = stageIndex();
        runUntil([] { return false; }, 5000); // the frozen stage does not move on
        EXPECT_EQ(stageIndex(), index);
        logged->shell.send(N(N::WIZARD_OFFCANVAS_CLOSED));
        // The scene runs again as soon as the calculator has closed, while the blur is released
        // only after the wait that follows.
        EXPECT_TRUE(host().renderer()->isRunning());
        runUntil([] { return false; }, 720);
        EXPECT_FALSE(root->stageFilter()->holdsBlur());
    }
    // A blur-out with nothing blurred does nothing.
    logged->shell.send(N(N::WIZARD_OFFCANVAS_CLOSED));
    EXPECT_FALSE(root->stageFilter()->holdsBlur());
}

TEST_P(WizardRun, AReactivationUnderTheBlurLeavesTheSceneFrozenUntilTheCalculatorCloses)
{
    open();
    StageManager::getInstance().onBtnSettingsTouched();
    runUntil([] { return false; }, 320);
    ASSERT_EQ(logged->shell.count(N::CALC_OVER_WIZARD), 1);
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    // Emits the signals by hand, which reaches the connected slots but leaves the application's
    // real state as it is. Coming back from the background normally resumes the scene, and here
    // the open calculator has to take precedence.
    Q_EMIT app->applicationStateChanged(Qt::ApplicationHidden);
    Q_EMIT app->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_FALSE(host().renderer()->isRunning()) << "the calculator is still open";
    logged->shell.send(N(N::WIZARD_OFFCANVAS_CLOSED));
    EXPECT_TRUE(host().renderer()->isRunning());
}

TEST_P(WizardRun, TheBackgroundPausesTheSceneAndTheCloseRouteEndsOnTheDashboard)
{
    open();
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    // Another window taking the focus leaves the scene in view.
    Q_EMIT app->applicationStateChanged(Qt::ApplicationInactive);
    // Inactive and Hidden must be told apart: losing the focus keeps the renderer running, and
    // only being hidden stops it.
    EXPECT_TRUE(host().renderer()->isRunning());
    Q_EMIT app->applicationStateChanged(Qt::ApplicationHidden);
    EXPECT_FALSE(host().renderer()->isRunning());
    const int index = stageIndex();
    // A long wait on purpose: a stage that still ran on in the background would have time to move
    // to the next one.
    runUntil([] { return false; }, 5000);
    EXPECT_EQ(stageIndex(), index);
    Q_EMIT app->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_TRUE(host().renderer()->isRunning());
    StageManager::getInstance().onBtnMenuTouched();
    auto* scene = dynamic_cast<StageView_Base*>(StageManager::getInstance().currentStage()->stageView());
    ASSERT_TRUE(scene && scene->closePopup());
    // The close popup confirmed once it has slid in, as a user can.
    ASSERT_TRUE(runUntil([&] { return standsStill(scene->closePopup()); }, 3000));
    tapOnScene(*scene->closePopup()->okButton());
    EXPECT_TRUE(runUntil([&] { return onDashboard(); }, 3000));
    runUntil([] { return false; }, 100);
    EXPECT_EQ(host().renderer(), nullptr);
}

TEST_P(WizardRun, ASecondVisitBuildsAFreshScene)
{
    open();
    StageManager::getInstance().onForceExit();
    // Lets the first scene be taken down before the wizard is opened again; otherwise the wait for
    // a stage could be met by the old one.
    runUntil([] { return false; }, 100);
    logged->shell.send(N::switchTo(N::TARGET_WIZARD, N::REF_WIZARD));
    ASSERT_TRUE(runUntil([&] { return stageShown(); }, 10000));
    // The new visit begins with the first stage instead of continuing where the last one ended.
    EXPECT_EQ(stageIndex(), 0);
}

namespace {

QString package()
{
    return QString::fromLatin1(buildPackage());
}

// The character's clip settings of a stage's configuration in storage.
void setHumanProps(const QString& stageId, const QJsonObject& props)
{
    // Replaces the whole humanProps object and keeps the other keys. A property left out of
    // `props` is therefore missing afterwards, which the case without a frame rate depends on.
    QJsonObject config = readJson(storageTree() + "data/" + stageId + ".json");
    config.insert("humanProps", props);
    overwrite("data/" + stageId + ".json", QJsonDocument(config).toJson());
}

// The name is printed when the case fails, and `apply` changes the package that was installed just
// before.
struct Damage
{
    const char* name;
    std::function<void()> apply;
};

// The parameter is an index into DAMAGES, so an entry added to the table becomes a test without
// further changes.
class BrokenPackage : public ::testing::TestWithParam<int>
{
};

// The first five cases hit the package as a whole or its first stage. The clip settings belong to
// 03_pet and 05_vehicles, so those faults come up only after earlier stages have been played.
const Damage DAMAGES[] = {
    {"missing folder", [] { removePackage(); }},
    {"corrupt picture",
     [] { overwrite("gfx/" + package() + "/ios/stageAssetsPkg/01_preIntro/preIntroAssets.png", QByteArray("\x89PNG not really", 15)); }},
    {"rectangle outside its picture",
     [] { overwrite("gfx/" + package() + "/ios/stageAssetsPkg/01_preIntro/preIntroAssets.json",
                    R"({"image":"preIntroAssets.png","textures":[{"name":"bg_0","x":0,"y":0,"w":99999,"h":5}]})"); }},
    {"broken configuration", [] { overwrite("data/01_preIntro.json", "{"); }},
    {"refused configuration", [] { overwrite("data/01_preIntro.json", R"({"scenesCount": 1e9})"); }},
    {"no idle animation", [] { setHumanProps("03_pet", {{"fps", 12}, {"ammountIdleAnims", 0}}); }},
    {"frame rate 0", [] { setHumanProps("03_pet", {{"fps", 0}, {"ammountIdleAnims", 3}}); }},
    {"negative frame rate", [] { setHumanProps("05_vehicles", {{"fps", -12}, {"ammountIdleAnims", 3}}); }},
    {"no frame rate", [] { setHumanProps("03_pet", {{"ammountIdleAnims", 3}}); }},
};

// The end of the range is not included: nine entries give the indices 0 to 8.
INSTANTIATE_TEST_SUITE_P(Damages, BrokenPackage, ::testing::Range(0, int(std::size(DAMAGES))));

} // namespace

TEST_P(BrokenPackage, EndsOnTheDashboardWithAnAlert)
{
    // The order is fixed: install, damage, then create the app, so that it finds the damaged files
    // from the start.
    installPackage();
    DAMAGES[GetParam()].apply();
    LoggedInShell logged(QSizeF(1180, 820));
    logged.shell.record(ApplicationMessageEvent::SHOW_ALERT);
    logged.shell.send(N::switchTo(N::TARGET_WIZARD, N::REF_WIZARD));
    auto& screens = logged.shell.get<ViewController>();
    // Makes the choices on the way, since otherwise the run would not reach the later stages whose
    // settings are damaged.
    ASSERT_TRUE(runUntilPicking([&] { return screens.currentView() == qint32(N::TARGET_DASHBOARD); }, 30000))
        << DAMAGES[GetParam()].name;
    ASSERT_EQ(logged.shell.count(ApplicationMessageEvent::SHOW_ALERT), 1);
    // Exactly one alert was asserted above, so the list of heard events is not empty here.
    const auto* alert = logged.shell.heard.front()->as<ApplicationMessageEvent>();
    EXPECT_TRUE(alert->message().contains("Zukunftsplaner")) << alert->message().toStdString();
    runUntil([] { return false; }, 100);
    // A start that was broken off has to clear away the same shared objects as a complete run, or
    // the next visit would meet leftovers.
    EXPECT_FALSE(StageManager::exists());
    EXPECT_FALSE(ResourceManager::exists());
    EXPECT_FALSE(SoundPlayer::exists());
    EXPECT_FALSE(StageAI::exists());
    removePackage();
}

TEST_P(WizardRun, APackageThatVanishesDuringTheRunEndsOnTheDashboard)
{
    open();
    StageManager::getInstance().onBtnSettingsTouched();
    runUntil([] { return false; }, 320);
    // The files disappear while the scene is frozen under the calculator. The stage on view is
    // already loaded, so the trouble shows only once the wizard resumes and needs files again.
    removePackage();
    logged->shell.send(N(N::WIZARD_OFFCANVAS_CLOSED));
    ASSERT_TRUE(runUntilPicking([&] { return onDashboard(); }, 20000));
    // One alert for the whole failure, even if several files are missed, and the wizard closes to
    // the dashboard as it does for a package broken from the start.
    EXPECT_EQ(logged->shell.count(ApplicationMessageEvent::SHOW_ALERT), 1);
    runUntil([] { return false; }, 100);
    EXPECT_EQ(host().renderer(), nullptr);
}
