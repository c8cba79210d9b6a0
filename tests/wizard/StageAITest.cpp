/*
 * Runs the real controller, StageAI, with the real character and photo, but with TestScene in
 * place of each stage's scene. Taps go in as GUIEvents; StageAI answers by calling the scene, and
 * the scene sends StageViewEvents back as its timed steps start and end. Scenes write what they
 * were called for into the global script, which outlives them, and the tests wait on those notes.
 * Stages not listed in waitingStages leave by themselves, so a test runs through to the stage it
 * needs. SetUp must replace the script and the scene factory before open() starts the wizard.
 */
#include "wizard/WizardTestSupport.h"

#include "services/ExpenseIDs.h"
#include "shell/ApplicationMessageEvent.h"
#include "shell/NavigationEvent.h"
#include "wizard/AnimClipMobile.h"
#include "wizard/DevicePitchController.h"
#include "wizard/Scaler.h"
#include "wizard/WizardClock.h"
#include "wizard/WizardResolutionProvider.h"
#include "wizard/gui/GUI.h"
#include "wizard/gui/GUIEvent.h"
#include "wizard/stageComponents/Human.h"
#include "wizard/stageComponents/HumanEvent.h"
#include "wizard/stageManager/SceneNrDAO.h"
#include "wizard/stageManager/Stage.h"
#include "wizard/stageManager/StageAI.h"
#include "wizard/stageManager/StageManager.h"
#include "wizard/stageViews/IStageView_01_Intro.h"
#include "wizard/stageViews/IStageView_08_Timelapse.h"
#include "wizard/stageViews/StageViewEvent.h"

#include <gtest/gtest.h>
#include <map>

using namespace wizardtest;

namespace {

using N = NavigationEvent;

qint64 now()
{
    return wizardClock().now();
}

// What a scene saw of the controller (kept apart from the scene, which is
// deleted after its stage).
struct Notes
{
    int selectCalls = 0;
    int humanFadeOutStarts = 0;
    int humanInitAnimCompletes = 0;
    // -1 means not yet. Tests wait for a value of 0 or more, and one sets scrollStartedAt back to
    // -1 to watch a second scroll.
    qint64 fadeOutAt = -1;
    qint64 scrollStartedAt = -1;
    QString walkAtScroll;
    int walkFrameAtScroll = -1;
    QList<double> pitches;
    // The character's x at the moment the scene gets a reading, which shows whether the scene or
    // the character is told first.
    double humanXAtPitch = 0;
    bool disposed = false;
};

// What the scenes of one test do and what they saw, by stage id.
struct Script
{
    // Scenes and tests keep references to these entries; a std::map leaves them valid when other
    // stages add theirs.
    std::map<QString, Notes> notes;
    // Stages whose scene waits for the test; the others leave right after
    // their init animation.
    QStringList waitingStages;
    // A scene already picked when its stage starts, by stage id.
    QMap<QString, quint32> preselected;
    int pitchesAfterDispose = 0;
};
Script script;

// The least scene that fulfils the contract: a scroll takes SCROLL_MS, the
// leaving FADE_MS; it notes when the controller called it.
class TestScene : public SpriteMobile, public IStageView_01_Intro, public IStageView_08_Timelapse
{
public:
    static constexpr qint64 INIT_MS = 100, SCROLL_MS = 1200, FADE_MS = 500;

    TestScene(const StageInitDAO& record, const QJsonObject& config, SpriteMobile*)
        : _record(StageInitDAO::copyOf(record)), _config(config), notes(script.notes[record.stageIdStr])
    {
        _sceneNrDAO.init(_record->sceneNr, quint32(config.value("scenesCount").toInt()));
        if (script.preselected.contains(_record->stageIdStr))
            (*_record->selectedSceneStatesArr)[int(script.preselected.value(_record->stageIdStr))] = 1;
    }

    bool isSelected() const override
    {
        const auto& states = *_record->selectedSceneStatesArr;
        return states.value(int(_sceneNrDAO.sceneNr_center())) == 1;
    }
    void onHumanFadeOutStart() override { ++notes.humanFadeOutStarts; }
    std::shared_ptr<StageInitDAO> getStageInitDAO() override { return _record; }
    bool stageIsInInteractionMode() const override { return _interactive; }
    // Input is off and the direction set before the start event goes out, so listeners already see
    // the new answers. The complete event follows 500 ms later.
    void fadeOut(bool toPreviousStage) override
    {
        notes.fadeOutAt = now();
        _toPrevious = toPreviousStage;
        _interactive = false;
        dispatchEvent(StageViewEvent(StageViewEvent::ON_FADE_OUT_START));
        wizardClock().delayedCall(FADE_MS, [this] { dispatchEvent(StageViewEvent(StageViewEvent::ON_FADE_OUT_COMPLETE)); }, this);
    }
    bool fadeOutToPreviousStage() const override { return _toPrevious; }
    // No popup exists here, so the callback runs at once and the caller goes on.
    void openClosePopup(std::function<void()> callback) override { callback(); }
    void onDevicePitchChanged(double percent) override
    {
        if (notes.disposed)
            ++script.pitchesAfterDispose;
        notes.pitches << percent;
        notes.humanXAtPitch = StageAI::getInstance().human()->x();
    }

    // Input opens 100 ms after init, just before the event says so. A scene that does not wait
    // starts leaving at 200 ms and reports the end at 700 ms.
    void init() override
    {
        wizardClock().delayedCall(INIT_MS, [this] {
            _interactive = true;
            dispatchEvent(StageViewEvent(StageViewEvent::ON_INIT_ANIM_COMPLETE));
            if (!script.waitingStages.contains(_record->stageIdStr))
                wizardClock().delayedCall(INIT_MS, [this] { fadeOut(false); }, this);
        }, this);
    }
    // Works as a switch, as 1 becomes 0 again. A second call for the same scene would take the
    // pick back, so the tests count the calls.
    void selectScene() override
    {
        ++notes.selectCalls;
        auto& states = *_record->selectedSceneStatesArr;
        const int centre = int(_sceneNrDAO.sceneNr_center());
        states[centre] = states[centre] == 1 ? 0 : 1;
    }
    DisplayObject& displayObject() override { return *this; }
    void dispose() override
    {
        notes.disposed = true;
        // Deletion waits for the event loop, so a call still running in this scene can return
        // first.
        deleteLater();
    }
    void removeFromParent(bool dispose) override
    {
        if (DisplayObject* parent = parentObject())
            parent->removeChild(this);
        // The parameter hides the method of the same name, hence this->.
        if (dispose)
            this->dispose();
    }
    const SceneNrDAO& sceneNrDAO() const override { return _sceneNrDAO; }
    QString gui_lastScrollState() const override { return _scrollState; }
    std::shared_ptr<StageInitDAO> stageInitDAO() override { return _record; }
    const QJsonObject& stageConfigJsonObj() const override { return _config; }
    // Moving the scenery to the right brings in the left neighbour, and to the left the right one:
    // from scene 0 of 4, scrollLeft ends at 1.
    void scrollRight() override { scroll(GUI::SCROLLSTATE_RIGHT, _sceneNrDAO.sceneNr_left()); }
    void scrollLeft() override { scroll(GUI::SCROLLSTATE_LEFT, _sceneNrDAO.sceneNr_right()); }

    void stageModalBlurOutComplete() override {}
    void pdfCreationHasFinished(bool) override {}
    void onHumanInitAnimComplete() override { ++notes.humanInitAnimCompletes; }

    const QString& stageId() const { return _record->stageIdStr; }

private:
    // Notes what the character plays before the start event can change it. It reads the upper body
    // directly, so the character must have one. Number, record and state are brought up to date
    // before the complete event, so listeners see the scene at rest.
    void scroll(const QString& state, quint32 target)
    {
        notes.scrollStartedAt = now();
        Human* human = StageAI::getInstance().human();
        notes.walkAtScroll = human->upperBodyName();
        notes.walkFrameAtScroll = human->upperBody()->currentFrame();
        _scrollState = state;
        dispatchEvent(StageViewEvent(StageViewEvent::ON_SCROLL_START));
        wizardClock().delayedCall(SCROLL_MS, [this, target] {
            _sceneNrDAO.init(target, _sceneNrDAO.scenesCount());
            _record->sceneNr = target;
            _scrollState.clear();
            dispatchEvent(StageViewEvent(StageViewEvent::ON_SCROLL_COMPLETE));
        }, this);
    }

    // Both record getters hand out this one object, so a new scene number is seen by whoever holds
    // it.
    std::shared_ptr<StageInitDAO> _record;
    QJsonObject _config;
    SceneNrDAO _sceneNrDAO;
    QString _scrollState;
    bool _interactive = false;
    bool _toPrevious = false;
    Notes& notes;
};

// The app opened on the wizard, every stage with the test scene, the real
// controller, character, photo, sounds and package; with the "lo" or the
// "hi" asset package.
class Roads : public ::testing::TestWithParam<const char*>
{
protected:
    void SetUp() override
    {
        script = Script{};
        installPackage();
        wizard::Stage::setSceneFactory([](const StageInitDAO& record, const QJsonObject& config, SpriteMobile* gui) {
            return std::make_unique<TestScene>(record, config, gui);
        });
    }
    void TearDown() override
    {
        // The wizard leaves first, then 100 ms pass so that work put off by the exit can finish;
        // the shell, the factory and the package follow.
        if (StageManager::exists())
            StageManager::getInstance().onForceExit();
        runUntil([] { return false; }, 100);
        logged.reset();
        wizard::Stage::setSceneFactory({});
        removePackage();
    }

    void open()
    {
        logged = std::make_unique<LoggedInShell>(QSizeF(1180, 820));
        // Set after the shell is built and before the wizard opens; the last check makes sure that
        // opening kept the size.
        WizardResolutionProvider::getInstance().setAssetPackageSizeToUse(GetParam());
        logged->shell.record(ApplicationMessageEvent::SHOW_ALERT);
        logged->shell.send(N::switchTo(N::TARGET_WIZARD, N::REF_WIZARD));
        ASSERT_TRUE(runUntil([&] { return scene() != nullptr; }, 10000));
        ASSERT_EQ(WizardResolutionProvider::getInstance().getAssetPackageSizeToUse(), GetParam());
    }

    // Null while no stage stands, as between two stages. A scene is deleted after its stage, so
    // waiting conditions ask again each time.
    static TestScene* scene()
    {
        if (!StageManager::exists() || !StageManager::getInstance().currentStage())
            return nullptr;
        return dynamic_cast<TestScene*>(StageManager::getInstance().currentStage()->stageView());
    }
    static Notes& notesOf(const QString& stageId) { return script.notes[stageId]; }
    static Human& human() { return *StageAI::getInstance().human(); }
    static GUI& gui() { return *StageAI::getInstance().gui(); }
    static void tap(const QString& type, const QVariant& data = {}) { gui().dispatchEvent(GUIEvent(type, false, false, data)); }

    // Runs until the stage's scene takes input and the character idles.
    static void reach(const QString& stageId)
    {
        // The scene and the character get ready separately, so both are waited for.
        ASSERT_TRUE(runUntil([&] {
            return scene() && scene()->stageId() == stageId && scene()->stageIsInInteractionMode()
                   && StageAI::getInstance().human()->upperBodyAnimState() == "idle";
        }, 30000)) << stageId.toStdString();
    }
    // The badge text is the amount rounded to a whole number: 49.6 would read "50,-".
    QString price(int expenseId, qint32 option)
    {
        return QString::number(std::lround(logged->service().calcExpensesById(expenseId, false, quint32(option)))) + ",-";
    }
    // Gives a copy of the states, or an empty list if no record has that id.
    static SceneStates picksOf(const QString& stageId)
    {
        for (const auto& record : StageManager::getInstance().stageRecords())
            if (record->stageIdStr == stageId)
                return *record->selectedSceneStatesArr;
        return {};
    }
    // GetParam() is a C string, so the text is compared, not the pointers.
    bool isLo() const { return QLatin1String(GetParam()) == QLatin1String("lo"); }

    std::unique_ptr<LoggedInShell> logged;
};

INSTANTIATE_TEST_SUITE_P(Packages, Roads, ::testing::Values("lo", "hi"));

} // namespace

TEST_P(Roads, ASelectionShowsThePriceThenPicksThenLeaves)
{
    script.waitingStages = {"03_pet", "05_vehicles"};
    open();
    reach("03_pet");
    TestScene* pet = scene();
    Notes& petNotes = notesOf("03_pet");
    qint64 gestureEnd = -1;
    ListenerScope listeners;
    listeners.listen(human(), HumanEvent::ON_SELECTED_ANIM_COMPLETE, [&](const Event&) { gestureEnd = now(); });
    const qint64 tapped = now();
    tap(GUIEvent::SELECT);
    ASSERT_TRUE(runUntil([&] { return !photoBadgeText().isEmpty(); }, 3000));
    EXPECT_EQ(photoBadgeText(), price(ExpenseIDs::ID_PET, ExpenseIDs::PET_SMALL));
    EXPECT_FALSE(pet->isSelected()); // the photo shows the scene before the pick
    ASSERT_TRUE(runUntil([&] { return pet->isSelected(); }, 5000));
    // The pick falls 2750 ms after the photo delay, give or take 32 ms, while the gesture is still
    // the character's state.
    EXPECT_NEAR(now() - tapped, StageAI::PHOTO_DELAY_MS + 2750, 32);
    EXPECT_EQ(human().upperBodyAnimState(), "selected");
    ASSERT_TRUE(runUntil([&] { return petNotes.fadeOutAt >= 0; }, 5000));
    // The gesture has to end before the scene leaves. With "lo" the leaving comes 2000 ms after
    // that end, with "hi" within 16 ms.
    ASSERT_GE(gestureEnd, 0);
    if (isLo())
        EXPECT_NEAR(petNotes.fadeOutAt - gestureEnd, 2000, 16);
    else
        EXPECT_LE(petNotes.fadeOutAt - gestureEnd, 16);
    // Asked during the 500 ms of leaving, while the scene still exists.
    EXPECT_FALSE(pet->fadeOutToPreviousStage());

    // The next stage's photo must not reach the pet stage's listener.
    reach("05_vehicles");
    tap(GUIEvent::SELECT);
    ASSERT_TRUE(runUntil([&] { return scene() && scene()->stageId() == "06_housing"; }, 20000));
    // Had the pet stage's listener answered too, a second call would have turned the pick back to
    // 0 and left the vehicles unpicked.
    EXPECT_EQ(notesOf("05_vehicles").selectCalls, 1);
    EXPECT_EQ(picksOf("03_pet"), (SceneStates{1, 0, 0, 0}));
    EXPECT_EQ(picksOf("05_vehicles"), (SceneStates{1, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(logged->shell.count(ApplicationMessageEvent::SHOW_ALERT), 0);
}

TEST_P(Roads, TheRentOrOwnSwitchPricesTheNextPhoto)
{
    script.waitingStages = {"06_housing"};
    open();
    reach("06_housing");
    // If both prices read alike, the check at the end could not tell which one the photo used.
    ASSERT_NE(price(ExpenseIDs::ID_HOUSING, ExpenseIDs::HOUSING_FLAT_RENTED),
              price(ExpenseIDs::ID_HOUSING, ExpenseIDs::HOUSING_FLAT_OWNED));
    // Setting rent_property to true leads to the HOUSING_FLAT_OWNED price, and the record holds
    // the new value as soon as the event has been sent.
    tap(GUIEvent::RENT_PROPERTY, QVariantMap{{"rent_property", true}});
    EXPECT_TRUE(StageManager::getInstance().getCurrentStageInitDAO()->housingDAO->rent_property);
    tap(GUIEvent::SELECT);
    ASSERT_TRUE(runUntil([&] { return !photoBadgeText().isEmpty(); }, 3000));
    EXPECT_EQ(photoBadgeText(), price(ExpenseIDs::ID_HOUSING, ExpenseIDs::HOUSING_FLAT_OWNED));
}

TEST_P(Roads, TheSceneryMovesWithTheWalkNeverDuringAnEarlierClip)
{
    script.waitingStages = {"03_pet"};
    open();
    reach("03_pet");
    TestScene* pet = scene();
    Notes& notes = notesOf("03_pet");
    // Waits for an idle clip past its first frame, so that the tap lands in the middle of a clip.
    ASSERT_TRUE(runUntil([&] { return human().isUpperBodyPlaying() && human().upperBody()->currentFrame() >= 1; }, 12000));
    qint64 idleEnd = -1;
    ListenerScope listeners;
    listeners.listen(human(), HumanEvent::ON_UPPER_BODY_ANIM_COMPLETE, [&](const Event&) {
        // Keeps the first end only, since later clips can send the same event.
        if (idleEnd < 0)
            idleEnd = now();
    });
    tap(GUIEvent::SCROLL_LEFT);
    EXPECT_EQ(notes.scrollStartedAt, -1);
    ASSERT_TRUE(runUntil([&] { return notes.scrollStartedAt >= 0; }, 3000));
    // Equal times, not near ones: the scenery starts at the very moment the idle clip ends, with
    // the walk at frame 0.
    EXPECT_EQ(notes.scrollStartedAt, idleEnd);
    EXPECT_EQ(notes.walkAtScroll, "moveLeft_human");
    EXPECT_EQ(notes.walkFrameAtScroll, 0);
    EXPECT_EQ(pet->gui_lastScrollState(), GUI::SCROLLSTATE_LEFT);
    ASSERT_TRUE(runUntil([&] { return pet->gui_lastScrollState().isEmpty(); }, 3000));
    EXPECT_EQ(pet->sceneNrDAO().sceneNr_center(), 1u);
    // The stage manager holds the scene's own record after the scroll.
    EXPECT_EQ(StageManager::getInstance().getCurrentStageInitDAO(), pet->getStageInitDAO());
    EXPECT_EQ(StageManager::getInstance().getCurrentStageInitDAO()->sceneNr, 1u);

    notes.scrollStartedAt = -1;
    ASSERT_TRUE(runUntil([&] { return !human().isUpperBodyPlaying(); }, 3000));
    tap(GUIEvent::SCROLL_RIGHT);
    EXPECT_GE(notes.scrollStartedAt, 0); // nothing playing: at once
    EXPECT_EQ(notes.walkAtScroll, "moveRight_human");
    ASSERT_TRUE(runUntil([&] { return pet->gui_lastScrollState().isEmpty(); }, 3000));
    EXPECT_EQ(pet->sceneNrDAO().sceneNr_center(), 0u);
    EXPECT_EQ(notes.selectCalls, 0);
    EXPECT_EQ(notes.fadeOutAt, -1);
}

TEST_P(Roads, AScrollOntoAPickedSceneEndsTheStage)
{
    script.waitingStages = {"03_pet"};
    // Scene 1 is picked from the start. Scrolling left from scene 0 lands on it, and the stage
    // ends with one gesture and no selectScene call, which would have taken the pick away.
    script.preselected = {{"03_pet", 1}};
    open();
    reach("03_pet");
    Notes& notes = notesOf("03_pet");
    int gestures = 0;
    ListenerScope listeners;
    listeners.listen(human(), HumanEvent::ON_SELECTED_ANIM_COMPLETE, [&](const Event&) { ++gestures; });
    tap(GUIEvent::SCROLL_LEFT);
    ASSERT_TRUE(runUntil([&] { return notes.fadeOutAt >= 0; }, 10000));
    EXPECT_EQ(gestures, 1);
    EXPECT_EQ(notes.selectCalls, 0);
    ASSERT_TRUE(runUntil([&] { return scene() && scene()->stageId() == "05_vehicles"; }, 20000));
    EXPECT_EQ(picksOf("03_pet"), (SceneStates{0, 1, 0, 0}));
}

TEST_P(Roads, TiltReachesTheSceneThenTheCharacterAndNeverADisposedScene)
{
    script.waitingStages = {"03_pet"};
    open();
    reach("03_pet");
    runUntil([] { return false; }, 1000); // the walk-in's move has ended
    Notes& notes = notesOf("03_pet");
    DevicePitchController& tilt = DevicePitchController::getInstance();
    tilt.onReading(-0.4);
    ASSERT_EQ(notes.pitches.size(), 1);
    EXPECT_EQ(notes.pitches.front(), tilt.devicePitchPct());
    EXPECT_EQ(notes.humanXAtPitch, 0); // the character follows the scene
    // At a pitch of 10 the character stands a tenth of the scaled 50 to the left.
    EXPECT_DOUBLE_EQ(human().x(), -Scaler::getScaledValue(50) / 100.0 * tilt.devicePitchPct());

    tap(GUIEvent::SELECT);
    // The notes belong to the script, so they can be read when the scene is gone.
    ASSERT_TRUE(runUntil([&] { return notes.disposed; }, 15000));
    ASSERT_EQ(scene(), nullptr); // between two stages
    for (int i = 0; i < 3; ++i)
        tilt.onReading(0.2);
    EXPECT_EQ(script.pitchesAfterDispose, 0);
    EXPECT_EQ(StageAI::getInstance().view(), nullptr);
}

TEST_P(Roads, TheTimelapseStageTakesTheCharacterAwayByItsZoom)
{
    script.waitingStages = {"08_timelapse"};
    open();
    // reach() would wait for an idling character, which this stage takes away.
    ASSERT_TRUE(runUntil([&] { return scene() && scene()->stageId() == "08_timelapse"; }, 30000));
    Notes& notes = notesOf("08_timelapse");
    ASSERT_TRUE(runUntil([&] { return notes.humanInitAnimCompletes == 1; }, 5000));
    EXPECT_EQ(notes.humanFadeOutStarts, 1);
    EXPECT_FALSE(human().hasBody());
}
