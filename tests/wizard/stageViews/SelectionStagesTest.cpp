#include "wizard/WizardTestSupport.h"

#include "services/ExpenseIDs.h"
#include "shell/ApplicationError.h"
#include "shell/ApplicationMessageEvent.h"
#include "shell/NavigationEvent.h"
#include "shell/ViewController.h"
#include "wizard/DevicePitchController.h"
#include "wizard/MaskContainer.h"
#include "wizard/Scaler.h"
#include "wizard/ImageMobile.h"
#include "wizard/WizardResolutionProvider.h"
#include "wizard/gui/GUI.h"
#include "wizard/gui/GUIEvent.h"
#include "wizard/resourceManager/ResourceManager.h"
#include "wizard/stageComponents/Human.h"
#include "wizard/stageManager/Stage.h"
#include "wizard/stageManager/StageAI.h"
#include "wizard/stageManager/StageManager.h"
#include "wizard/stageManager/StageManagerEvent.h"
#include "wizard/stageViews/StageViewEvent.h"
#include "wizard/stageViews/StageView_03_Pet.h"
#include "wizard/stageViews/StageView_05_Vehicles.h"
#include "wizard/stageViews/StageView_06_Housing.h"
#include "wizard/stageViews/StageView_07_Vacation.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <map>
#include <optional>

using namespace wizardtest;
using N = NavigationEvent;

namespace {

struct Run
{
    const char* package;
    QSizeF size;
};

std::string runName(const ::testing::TestParamInfo<Run>& info)
{
    return std::string(info.param.package) + (info.param.size.width() < 1000 ? "_phone" : "_tablet");
}

// The x of every layer container the scene moves: the scroll container's
// children, or for the housing scene its 26 layers by number (its scene
// windows change their stacking with every scroll).
std::vector<qreal> containerXs(StageView_Base& view)
{
    std::vector<qreal> xs{view.scrollableLayerContainer().x()};
    if (auto* housing = dynamic_cast<StageView_06_Housing*>(&view)) {
        for (int n = 1; n <= StageView_06_Housing::LAYER_COUNT; ++n)
            xs.push_back(housing->layer(n)->x());
        return xs;
    }
    for (int i = 0; i < view.numChildren(); ++i)
        xs.push_back(view.getChildAt(i)->x());
    SpriteMobile& scroll = view.scrollableLayerContainer();
    for (int i = 0; i < scroll.numChildren(); ++i) {
        DisplayObject* child = scroll.getChildAt(i);
        xs.push_back(child->x());
    }
    return xs;
}

// Positions after moves of one scene width each way: equal up to rounding.
void expectSameXs(const std::vector<qreal>& actual, const std::vector<qreal>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-6) << "container " << i;
}

// Waits for a stage to stand ready. Its loading runs partly on worker
// threads (modules, pictures), whose pace on a loaded machine is not the
// clock's: the clock runs on in budgets of `maxMs` for up to a minute.
bool waitFor(const std::function<bool()>& done, qint64 maxMs)
{
    QElapsedTimer wall;
    wall.start();
    while (!runUntil(done, maxMs))
        if (wall.elapsed() > 60000)
            return false;
    return true;
}

// The app opened on the wizard with its real scenes, controller, overlay
// and character, on the generated package, stepped frame by frame.
class SelectionStages : public WizardAppTest<Run>
{
protected:

    void open()
    {
        openWizard();
        ASSERT_TRUE(waitFor([] { return StageManager::exists() && !StageManager::getInstance().stageRecords().empty(); }, 10000));
    }

    static StageView_Base* view()
    {
        if (!StageManager::exists() || !StageManager::getInstance().currentStage())
            return nullptr;
        return dynamic_cast<StageView_Base*>(StageManager::getInstance().currentStage()->stageView());
    }
    static GUI& gui() { return *StageAI::getInstance().gui(); }
    static void tap(const QString& type, const QVariant& data = {}) { gui().dispatchEvent(GUIEvent(type, false, false, data)); }
    static std::shared_ptr<StageInitDAO> recordOf(const QString& stageId)
    {
        for (const auto& record : StageManager::getInstance().stageRecords())
            if (record->stageIdStr == stageId)
                return record;
        return {};
    }

    // Runs until the stage's scene takes input, the character idles and the
    // controls are back.
    static StageView_Base* reach(const QString& stageId)
    {
        const bool reached = waitFor([&] {
            passPreIntroWhenReady();
            passFamilyStageOnTheWay();
            return view() && view()->stageInitDAO()->stageIdStr == stageId && view()->stageIsInInteractionMode()
                   && StageAI::getInstance().human()->upperBodyAnimState() == "idle" && !view()->fadeOutToPreviousStage()
                   && view()->gui_lastScrollState().isEmpty();
        }, 40000);
        EXPECT_TRUE(reached) << stageId.toStdString();
        runUntil([] { return false; }, 600); // the controls have slid in
        return reached ? view() : nullptr;
    }
    // One scroll from the overlay, to its "StageViewEvent.onScrollComplete".
    static bool scroll(StageView_Base& scene, const QString& direction)
    {
        bool done = false;
        ListenerScope listeners;
        listeners.listen(scene, StageViewEvent::ON_SCROLL_COMPLETE, [&](const Event&) { done = true; });
        tap(direction);
        const bool ok = runUntil([&] { return done; }, 8000);
        runUntil([] { return false; }, 500); // the controls are back
        return ok;
    }
    // Scrolls left onto `sceneNr` and picks it; returns the photo's badge.
    static QString pick(StageView_Base& scene, quint32 sceneNr)
    {
        for (quint32 i = 0; i < sceneNr; ++i)
            EXPECT_TRUE(scroll(scene, GUIEvent::SCROLL_LEFT));
        EXPECT_EQ(scene.sceneNrDAO().sceneNr_center(), sceneNr);
        tap(GUIEvent::SELECT);
        EXPECT_TRUE(runUntil([] { return !photoBadgeText().isEmpty(); }, 4000));
        return photoBadgeText();
    }
    bool isLo() const { return QLatin1String(GetParam().package) == QLatin1String("lo"); }
    QString price(int expenseId, quint32 option) const
    {
        return QString::number(std::lround(logged->service().calcExpensesById(expenseId, false, option))) + ",-";
    }

};

INSTANTIATE_TEST_SUITE_P(Runs, SelectionStages,
                         ::testing::Values(Run{"lo", QSizeF(844, 390)}, Run{"hi", QSizeF(844, 390)},
                                           Run{"lo", QSizeF(1180, 820)}, Run{"hi", QSizeF(1180, 820)}),
                         runName);

const QStringList SELECTION_STAGES = {"03_pet", "05_vehicles", "06_housing", "07_vacation"};

} // namespace

// Each stage opens on scene 0 whatever its record held; a full ring each
// way wraps at both ends, and every layer container stands where it
// started (tilt offset included) after each scroll; tilt reports during a
// scroll move nothing. Then a pick of scene 0 leads on to the next stage.
TEST_P(SelectionStages, RingsOfScrollsWrapAndLeaveEveryLayerWhereItStood)
{
    open();
    for (const QString& id : SELECTION_STAGES)
        recordOf(id)->sceneNr = 2;
    DevicePitchController& tilt = DevicePitchController::getInstance();
    for (const QString& id : SELECTION_STAGES) {
        SCOPED_TRACE(id.toStdString());
        StageView_Base* scene = reach(id);
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->sceneNrDAO().sceneNr_center(), 0u);
        EXPECT_EQ(scene->getStageInitDAO()->sceneNr, 0u);
        tilt.onReading(-0.4);
        const std::vector<qreal> rest = containerXs(*scene);
        const quint32 count = scene->sceneNrDAO().scenesCount();

        // Right from 0 shows the last scene; left from the last shows 0.
        for (const QString& direction : {GUIEvent::SCROLL_RIGHT, GUIEvent::SCROLL_LEFT}) {
            for (quint32 i = 0; i < count; ++i) {
                const quint32 before = scene->sceneNrDAO().sceneNr_center();
                bool midScrollTiltChecked = false;
                ListenerScope listeners;
                listeners.listen(*scene, StageViewEvent::ON_SCROLL_START, [&](const Event&) {
                    Clock::instance().delayedCall(50, [&] {
                        const std::vector<qreal> during = containerXs(*scene);
                        tilt.onReading(0.3);
                        expectSameXs(containerXs(*scene), during);
                        tilt.onReading(-0.4);
                        midScrollTiltChecked = true;
                    });
                });
                ASSERT_TRUE(scroll(*scene, direction));
                EXPECT_TRUE(midScrollTiltChecked);
                const quint32 expected = direction == GUIEvent::SCROLL_LEFT ? (before + 1) % count : (before + count - 1) % count;
                EXPECT_EQ(scene->sceneNrDAO().sceneNr_center(), expected);
                EXPECT_EQ(scene->getStageInitDAO()->sceneNr, expected);
                expectSameXs(containerXs(*scene), rest);
                if (i == 0 && direction == GUIEvent::SCROLL_RIGHT) {
                    EXPECT_EQ(expected, count - 1);
                }
            }
            EXPECT_EQ(scene->sceneNrDAO().sceneNr_center(), 0u);
        }
        EXPECT_EQ(pick(*scene, 0).isEmpty(), false);
        ASSERT_TRUE(runUntil([&] { return view() != scene; }, 20000));
    }
    EXPECT_EQ(logged->shell.count(ApplicationMessageEvent::SHOW_ALERT), 0);
}

// Timings and the scene-specific pictures: the vehicles' completion after
// the farthest layers, the housing windows' stacking and street cars, the
// vacation background's own step and the travelling postcard masks, and
// the leaving animations that all end at 2.5 s.
TEST_P(SelectionStages, ScrollAndLeavingDetailsOfEachStage)
{
    open();
    for (const QString& id : SELECTION_STAGES) {
        SCOPED_TRACE(id.toStdString());
        StageView_Base* scene = reach(id);
        ASSERT_NE(scene, nullptr);
        const qint64 scrollMs = qRound64(scene->stageConfigJsonObj().value("horizontalScrollTime").toDouble() * 1000);
        qint64 started = -1, completed = -1;
        std::optional<QRectF> maskMidScroll;
        qreal bgMidScroll = 0, maskLayerMidScroll = 0, movingXMidScroll = 0;
        ListenerScope listeners;
        listeners.listen(*scene, StageViewEvent::ON_SCROLL_START, [&](const Event&) { started = Clock::instance().now(); });
        listeners.listen(*scene, StageViewEvent::ON_SCROLL_COMPLETE, [&](const Event&) { completed = Clock::instance().now(); });
        auto* housing = dynamic_cast<StageView_06_Housing*>(scene);
        auto* vacation = dynamic_cast<StageView_07_Vacation*>(scene);
        if (housing) {
            EXPECT_EQ(housing->layer(7)->isVisible(), !isLo());
        }
        QPointer<DisplayObject> bgPiece = vacation && vacation->layer(1)->numChildren() ? vacation->layer(1)->getChildAt(0) : nullptr;
        const qreal bgBefore = bgPiece ? bgPiece->x() : 0;
        qreal bgAfterOwnScroll = 0;
        if (vacation) {
            ASSERT_NE(bgPiece, nullptr);
            listeners.listen(*scene, StageViewEvent::ON_SCROLL_START, [&](const Event&) {
                Clock::instance().delayedCall(scrollMs / 2, [&] {
                    maskMidScroll = vacation->movingItemsContainer()->maskRect();
                    maskLayerMidScroll = vacation->layer(7)->x();
                    movingXMidScroll = vacation->layer(4)->x();
                    bgMidScroll = bgPiece->x();
                });
                // The background's own tween has ended; the postcard backs
                // still travel, so nothing has been rebuilt yet.
                Clock::instance().delayedCall(scrollMs + 60, [&] { bgAfterOwnScroll = bgPiece ? bgPiece->x() : qreal(-1e9); });
            });
        }
        // The nearest vehicles layer (the street) arrives 0.1 s before the
        // scroll completes and then stands still.
        std::optional<qreal> streetArrived, streetLater;
        qreal streetBefore = 0;
        if (id == "05_vehicles") {
            DisplayObject* street = scene->scrollableLayerContainer().getChildAt(4);
            streetBefore = street->x();
            listeners.listen(*scene, StageViewEvent::ON_SCROLL_START, [&, street](const Event&) {
                Clock::instance().delayedCall(scrollMs + 20, [&, street] { streetArrived = street->x(); });
                Clock::instance().delayedCall(scrollMs + 70, [&, street] { streetLater = street->x(); });
            });
        }
        ASSERT_TRUE(scroll(*scene, GUIEvent::SCROLL_RIGHT));
        ASSERT_GE(started, 0);
        // The latest start: the vehicles' far layers (0.1 s), the leaving
        // housing scene's sky (0.1 s + 0.1 s), the vacation postcard backs.
        const qint64 extra = id == "05_vehicles" ? 100 : id == "06_housing" ? 200 : id == "07_vacation" ? 120 : 0;
        EXPECT_NEAR(completed - started, scrollMs + extra, 20);
        if (housing) {
            // Right from scene 0: stacked 0, 1, 2, the incoming scene 2 on top.
            SpriteMobile& windows = housing->scrollableLayerContainer();
            EXPECT_LT(windows.getChildIndex(housing->sceneContainer(0)), windows.getChildIndex(housing->sceneContainer(1)));
            EXPECT_LT(windows.getChildIndex(housing->sceneContainer(1)), windows.getChildIndex(housing->sceneContainer(2)));
            EXPECT_EQ(housing->layer(7)->isVisible(), !isLo());
            // The window of a scene out of view is empty: nothing of it shows.
            EXPECT_TRUE(housing->sceneContainer(0)->maskRect().isEmpty());
            EXPECT_FALSE(housing->sceneContainer(2)->maskRect().isEmpty());
            ASSERT_TRUE(scroll(*scene, GUIEvent::SCROLL_LEFT));
            EXPECT_EQ(windows.getChildIndex(housing->sceneContainer(2)), 0); // left from 2: 2, 1, 0
            EXPECT_LT(windows.getChildIndex(housing->sceneContainer(1)), windows.getChildIndex(housing->sceneContainer(0)));
        }
        if (vacation) {
            ASSERT_TRUE(maskMidScroll.has_value());
            // The windows travel with the postcards: in the moving items'
            // own units they stand still, the incoming one a scene width
            // to the left; between the two windows nothing shows.
            const qint32 w = StageInitDAO::scaledDesignResolutionWidth();
            EXPECT_NEAR(maskMidScroll->left(), Scaler::getAbs_x(327) - w, 1.5);
            EXPECT_NEAR(maskLayerMidScroll, movingXMidScroll, 1e-6);
            const QPainterPath windows = vacation->movingItemsContainer()->maskPath();
            const QPointF gap(Scaler::getAbs_x(327) - w + Scaler::getScaledValue(707) + 10, Scaler::getAbs_y(300));
            EXPECT_FALSE(windows.contains(gap));
            EXPECT_TRUE(windows.contains(QPointF(Scaler::getAbs_x(400), Scaler::getAbs_y(300))));
            // The background's own step: one "bgStatic_0" width over the
            // scroll (to the right here), not a scene width.
            EXPECT_NE(bgMidScroll, bgBefore);
            const qint32 step = Scaler::truncate(ResourceManager::getInstance().getImage("bgStatic_0")->width());
            EXPECT_NE(step, w);
            EXPECT_NEAR(bgAfterOwnScroll - bgBefore, step, 1e-6);
        }
        if (id == "05_vehicles") {
            ASSERT_TRUE(streetArrived && streetLater);
            EXPECT_NEAR(*streetArrived - streetBefore, StageInitDAO::scaledDesignResolutionWidth(), 1e-6);
            EXPECT_EQ(*streetArrived, *streetLater);
        }
        // Leaving: onFadeOutStart then onFadeOutComplete 2.5 s later.
        qint64 fadeStart = -1, fadeEnd = -1;
        listeners.listen(*scene, StageViewEvent::ON_FADE_OUT_START, [&](const Event&) { fadeStart = Clock::instance().now(); });
        listeners.listen(*scene, StageViewEvent::ON_FADE_OUT_COMPLETE, [&](const Event&) {
            fadeEnd = Clock::instance().now();
            // Every moved layer has left through the top edge by now.
            if (housing) {
                EXPECT_NEAR(housing->layer(26)->y(), -Scaler::stageHeight(), 1);
            }
        });
        tap(GUIEvent::SELECT);
        ASSERT_TRUE(runUntil([&] { return fadeEnd >= 0; }, 20000));
        EXPECT_NEAR(fadeEnd - fadeStart, 2500, 20);
        ASSERT_TRUE(runUntil([&] { return view() != scene; }, 20000));
    }
}

namespace {

// One walk through the four stages: the scene picked on each and the
// rent/own choice of the housing stage.
struct Walk
{
    quint32 pet, vehicles, housing, vacation;
    bool owned;
};

constexpr std::array<qint32, 4> PET_OPTIONS = {ExpenseIDs::PET_SMALL, ExpenseIDs::PET_MIDDLE, ExpenseIDs::PET_BIG,
                                               ExpenseIDs::PET_NO_PET};
constexpr std::array<qint32, 7> TRANSPORT_OPTIONS = {
    ExpenseIDs::TRANSPORT_BICYCLE,          ExpenseIDs::TRANSPORT_MOTORBIKE,     ExpenseIDs::TRANSPORT_BUS,
    ExpenseIDs::TRANSPORT_CAR_SMALL_BUDGET, ExpenseIDs::TRANSPORT_CAR_MODERATE, ExpenseIDs::TRANSPORT_CAR_EXPENSIVE,
    ExpenseIDs::TRANSPORT_PEDESTRIAN};

} // namespace

// Every scene of every stage is picked once (housing both rented and owned):
// the badge prices the option, and once the stage has left the pension
// service holds it.
TEST_P(SelectionStages, EveryPickIsPricedAndWrittenIntoTheExpenses)
{
    // The whole table on the tablet "hi" run; the other runs take one walk.
    std::vector<Walk> walks = {{1, 3, 1, 2, true}};
    if (!isLo() && GetParam().size.width() > 1000)
        walks = {{0, 0, 0, 0, false}, {1, 1, 1, 1, true},  {2, 2, 2, 2, false}, {3, 3, 0, 0, true},
                 {0, 4, 1, 1, false}, {1, 5, 2, 2, true},  {2, 6, 1, 0, true}};
    for (const Walk& walk : walks) {
        SCOPED_TRACE(::testing::Message() << walk.pet << walk.vehicles << walk.housing << walk.vacation << walk.owned);
        open();
        QuorbService& service = logged->service();
        struct Step
        {
            QString stage;
            quint32 scene;
            int expenseId;
            qint32 option;
        };
        const qint32 housingOption = qint32(10 * (walk.housing + 1) + (walk.owned ? 1 : 0));
        const std::vector<Step> steps = {
            {"03_pet", walk.pet, ExpenseIDs::ID_PET, PET_OPTIONS.at(walk.pet)},
            {"05_vehicles", walk.vehicles, ExpenseIDs::ID_TRANSPORT, TRANSPORT_OPTIONS.at(walk.vehicles)},
            {"06_housing", walk.housing, ExpenseIDs::ID_HOUSING, housingOption},
            {"07_vacation", walk.vacation, ExpenseIDs::ID_VACATION, qint32(walk.vacation + 1)},
        };
        for (const Step& step : steps) {
            SCOPED_TRACE(step.stage.toStdString());
            StageView_Base* scene = reach(step.stage);
            ASSERT_NE(scene, nullptr);
            if (step.stage == "06_housing" && walk.owned)
                tap(GUIEvent::RENT_PROPERTY, QVariantMap{{"rent_property", true}});
            EXPECT_EQ(pick(*scene, step.scene), price(step.expenseId, quint32(step.option)));
            ASSERT_TRUE(runUntil([&] { return view() != scene; }, 20000));
            EXPECT_EQ(service.getSelectionForId(step.expenseId, false), step.option);
            EXPECT_DOUBLE_EQ(service.calcExpensesById(step.expenseId, false, quint32(step.option)),
                             step.expenseId == ExpenseIDs::ID_PET         ? service.getPetExpense(false)
                             : step.expenseId == ExpenseIDs::ID_TRANSPORT ? service.getTransportExpense(false)
                             : step.expenseId == ExpenseIDs::ID_HOUSING   ? service.getHousingExpense(false)
                                                                          : service.getVacationExpense(false));
        }
        TearDown();
        SetUp();
    }
}

namespace {

struct ConfigCase
{
    const char* stage;
    const char* key;
    QJsonValue value;
    bool refused;
};

const ConfigCase CONFIG_CASES[] = {
    {"03_pet", "scenesCount", 0, true},          {"03_pet", "scenesCount", 5, true},
    {"03_pet", "scenesCount", 3, true},          {"03_pet", "scenesCount", 4, false},
    {"03_pet", "scenesCount", 4.5, true},        {"03_pet", "scenesCount", "4", true},
    {"05_vehicles", "scenesCount", 7, false},    {"05_vehicles", "scenesCount", 8, true},
    {"06_housing", "scenesCount", 3, false},     {"07_vacation", "scenesCount", 2, true},
    {"01_intro", "scenesCount", 1, false},       {"01_intro", "scenesCount", 0, true},
    {"03_pet", "horizontalScrollTime", -0.5, true}, {"03_pet", "horizontalScrollTime", "fast", true},
    {"03_pet", "horizontalScrollTime", 0, false}, {"03_pet", "horizontalScrollTime", 1.2, false},
};

} // namespace

// The two keys the scene base reads are checked before anything is built.
TEST(SceneBaseConfig, RefusesCountsOutsideTheOptionTablesAndBadScrollTimes)
{
    for (const ConfigCase& c : CONFIG_CASES) {
        QJsonObject config{{"scenesCount", c.stage == QLatin1String("01_intro") ? 1 : 4}, {"horizontalScrollTime", 1}};
        if (c.stage == QLatin1String("05_vehicles"))
            config["scenesCount"] = 7;
        if (c.stage == QLatin1String("06_housing") || c.stage == QLatin1String("07_vacation"))
            config["scenesCount"] = 3;
        config[c.key] = c.value;
        bool refused = false;
        try {
            StageView_Base::checkStageConfig(c.stage, config);
        } catch (const ApplicationError& e) {
            refused = true;
            EXPECT_TRUE(e.message().endsWith(c.key)) << e.message().toStdString();
        }
        EXPECT_EQ(refused, c.refused) << c.stage << " " << c.key << " " << c.value.toVariant().toString().toStdString();
    }
}

class RefusedSceneCount : public ::testing::TestWithParam<int>
{
};

INSTANTIATE_TEST_SUITE_P(Counts, RefusedSceneCount, ::testing::Values(0, 5));

// A downloaded pet configuration with a wrong scene count ends the visit on
// the dashboard with the wizard's alert, after the earlier stages ran.
TEST_P(RefusedSceneCount, OnThePetStageEndsTheVisitWithTheAlert)
{
    installPackage();
    QJsonObject config = readJson(storageTree() + "data/03_pet.json");
    config["scenesCount"] = GetParam();
    overwrite("data/03_pet.json", QJsonDocument(config).toJson());
    LoggedInShell logged(QSizeF(1180, 820));
    logged.shell.record(ApplicationMessageEvent::SHOW_ALERT);
    logged.shell.send(N::switchTo(N::TARGET_WIZARD, N::REF_WIZARD));
    auto& screens = logged.shell.get<ViewController>();
    QString reason;
    StageManager* heard = nullptr;
    ASSERT_TRUE(runUntilPicking([&] {
        if (StageManager::exists() && heard != &StageManager::getInstance()) {
            heard = &StageManager::getInstance();
            heard->addEventListener(StageManagerEvent::LOAD_FAILED, [&reason](const Event& e) { reason = e.data().toString(); });
        }
        return screens.currentView() == qint32(N::TARGET_DASHBOARD);
    }, 60000));
    EXPECT_TRUE(reason.contains("scenesCount")) << reason.toStdString();
    ASSERT_EQ(logged.shell.count(ApplicationMessageEvent::SHOW_ALERT), 1);
    EXPECT_TRUE(logged.shell.heard.front()->as<ApplicationMessageEvent>()->message().contains("Zukunftsplaner"));
    runUntil([] { return false; }, 100);
    EXPECT_FALSE(StageManager::exists());
    removePackage();
}
