/*
 * Drives one Human through its walks, idles, gestures and zooms on a clock stepped by hand, and
 * judges it by its position, its clips and the notices it sends. The fixture's `build` loads a
 * character's atlases, creates the figure, subscribes to its notices and initialises it, but gives
 * it no body; that comes with `playInit`, which `walkIn` calls and waits for. Each notice goes
 * into `heard` with its time, and the tests read counts, order and intervals from there. Clock and
 * resource manager are shared by the whole process, so each test has to leave them reset.
 */
#include "wizard/WizardTestSupport.h"

#include "wizard/AnimClipMobile.h"
#include "wizard/Scaler.h"
#include "wizard/WizardResolutionProvider.h"
#include "wizard/resourceManager/ResourceManagerEvent.h"
#include "wizard/stageComponents/Human.h"
#include "wizard/stageComponents/HumanEvent.h"
#include "wizard/stageManager/StageInitDAO.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace wizardtest;

namespace {

// A "hi" stage 768 pixels high (one pixel per design unit) and 200 pixels
// wider than the design, so design x 0 lies at stage x 100.
constexpr int W = 1456, H = 768, OFFSET = 100;

// The notices `build` subscribes to. A type missing here never reaches `heard`: its count stays 0,
// and the checks on the log's size don't notice it.
const QStringList HUMAN_EVENTS = {
    HumanEvent::ON_MOVE_ANIM_COMPLETE,   HumanEvent::ON_SELECTED_ANIM_COMPLETE,  HumanEvent::ON_INIT_ANIM_COMPLETE,
    HumanEvent::ON_START_PLAY_MOVE_RIGHT, HumanEvent::ON_START_PLAY_MOVE_LEFT,   HumanEvent::ON_FADE_OUT_START,
    HumanEvent::ON_UPPER_BODY_ANIM_COMPLETE, HumanEvent::ON_IDLE_ANIM_START,     HumanEvent::ON_FADE_OUT_COMPLETE};

// The character's pool and the vehicles stage's gestures of one character
// id, loaded from the package in storage; the character built on the app's
// clock and logging its notices with their times.
class Character : public ::testing::Test
{
protected:
    void SetUp() override { installPackage(); }
    void TearDown() override
    {
        // The figure goes before the resource manager whose atlases it plays. Tests that build a
        // second character keep the same order.
        human.reset();
        ResourceManager::dispose();
        Clock::instance().reset();
        removePackage();
    }

    // Can be called more than once in a test, provided the previous figure and the resource
    // manager were disposed of first. Each atlas is named after the last part of its path, so
    // "human/stage/05_vehicles/f40" is loaded as "f40".
    void build(const QString& characterId, int idleAnims = 2, const QStringList& stagePackages = {"human/stage/05_vehicles/"})
    {
        Clock::instance().reset();
        auto& provider = WizardResolutionProvider::getInstance();
        provider.setAssetPackageSizeToUse("hi");
        provider.init(H);
        Scaler::SETUP_SCALE(1, provider.jsonCoordsResizeFac(), provider.designResolutionWidth(),
                            provider.designResolutionHeight(), W, H);
        ResourceManager& resources = ResourceManager::getInstance();
        resources.init(1);
        QStringList paths = {"human/pool/" + characterId + "/humanIdleAssets", "human/pool/" + characterId + "/humanPoolAssets"};
        for (const QString& stage : stagePackages)
            paths << stage + characterId;
        for (const QString& path : paths)
            resources.enqueue(ResourceDAO(path, path.section('/', -1), ResourceDAO::ASSET_TYPE_ATLAS));
        bool loaded = false;
        resources.addEventListener(ResourceManagerEvent::ASSETS_LOADED, [&](const Event&) { loaded = true; });
        resources.loadAssets(record("05_vehicles", characterId).get());
        ASSERT_TRUE(runUntil([&] { return loaded; }, 2000));
        config = QJsonObject{{"humanProps", QJsonObject{{"fps", 12}, {"ammountIdleAnims", idleAnims}}}};
        human = std::make_unique<Human>();
        // The clock does not move between the constructor and this line, so this is the moment
        // from which the first idle interval is counted.
        builtAt = Clock::instance().now();
        // Subscribed before `init`, so that a notice sent during it would be logged too.
        for (const QString& type : HUMAN_EVENTS)
            human->addEventListener(type, [this, type](const Event&) { heard.push_back({type, Clock::instance().now()}); });
        human->init(record("01_preIntro", characterId), config);
    }

    static std::shared_ptr<StageInitDAO> record(const QString& stageId, const QString& characterId, quint32 sceneNr = 0)
    {
        auto r = std::make_shared<StageInitDAO>();
        r->stageIdStr = stageId;
        r->characterIdStr = characterId;
        r->sceneNr = sceneNr;
        return r;
    }

    // Walks the character in on a selection stage and waits for its end.
    void walkIn(const QString& stageId = "05_vehicles")
    {
        // The character comes from `_id`, so a test with another one sets `_id` before calling
        // this. The wait is for a count of exactly 1, which requires a log without an earlier
        // walk-in.
        human->playInit(record(stageId, _id), config);
        ASSERT_TRUE(runUntil([&] { return count(HumanEvent::ON_INIT_ANIM_COMPLETE) == 1; }, 3000));
    }

    int count(const QString& type) const
    {
        return int(std::count_if(heard.begin(), heard.end(), [&](const auto& e) { return e.first == type; }));
    }
    QList<qint64> timesOf(const QString& type) const
    {
        QList<qint64> times;
        for (const auto& e : heard)
            if (e.first == type)
                times << e.second;
        return times;
    }
    // The condition is never met, so the clock runs for the full `ms`. The result carries no
    // information and callers ignore it.
    bool runFor(qint64 ms) { return runUntil([] { return false; }, ms); }

    std::unique_ptr<Human> human;
    QJsonObject config;
    std::vector<std::pair<QString, qint64>> heard;
    QString _id = "f40";
    qint64 builtAt = 0;
};

} // namespace

TEST_F(Character, WalksInBottomAlignedAndAnswersAStandingBodyAtOnce)
{
    build(_id);
    human->playInit(record("05_vehicles", _id), config);
    ASSERT_TRUE(human->hasBody());
    EXPECT_EQ(human->upperBodyAnimState(), "moveLeft");
    EXPECT_LT(human->x(), 0); // starts one body width to the left
    EXPECT_EQ(human->lowerBody()->x(), OFFSET);
    EXPECT_EQ(human->lowerBody()->y() + human->lowerBody()->height(), H);
    EXPECT_EQ(human->upperBody()->y(), human->lowerBody()->y());
    ASSERT_TRUE(runUntil([&] { return count(HumanEvent::ON_INIT_ANIM_COMPLETE) == 1; }, 3000));
    runFor(1000);
    EXPECT_EQ(human->x(), 0);
    // The body already stands, so there is no second walk: the completion arrives inside the call,
    // and the count is read without stepping the clock.
    human->playInit(record("06_housing", _id), config);
    EXPECT_EQ(count(HumanEvent::ON_INIT_ANIM_COMPLETE), 2); // synchronously
}

TEST_F(Character, TheZoomsPutTheBodyAtThePoseOfEachCharacter)
{
    const std::pair<const char*, int> poses[] = {{"m30", -62}, {"m40", -60}, {"m50", -58},
                                                 {"f30", -75}, {"f40", -75}, {"f50", -80}};
    for (const auto& [id, poseY] : poses) {
        SCOPED_TRACE(id);
        _id = id;
        // `walkIn` waits for a count of 1, and the counts of 2 further down are per character, so
        // the log starts empty for each.
        heard.clear();
        build(_id);
        walkIn();
        // The family editor's pose stays while the editor is open.
        human->playEditorStart();
        ASSERT_TRUE(runUntil([&] { return count(HumanEvent::ON_FADE_OUT_COMPLETE) == 1; }, 2000));
        EXPECT_DOUBLE_EQ(human->scaleX(), Human::ZOOM_SCALE);
        EXPECT_EQ(human->y(), poseY);
        // The upper body's own x is scaled along with the figure, hence the product. Subtracting
        // OFFSET turns the stage position into a design position: -180 for the editor, -109 for
        // the timelapse zoom below.
        const double leftEdge = human->x() + human->upperBody()->x() * human->scaleX();
        EXPECT_NEAR(leftEdge - OFFSET, -180, 1);
        EXPECT_EQ(human->alpha(), 0);
        EXPECT_FALSE(human->upperBody()->isPlaying());
        human->playEditorStop();
        runFor(800);
        EXPECT_EQ(human->pos(), QPointF(0, 0));
        EXPECT_DOUBLE_EQ(human->scaleX(), 1);
        // The timelapse zoom: read on its last frame before the body goes.
        human->playInit(record("08_timelapse", _id), config);
        human->playFadeOut();
        // The first of the two came from the editor's zoom, which sends the same start and
        // complete notices.
        ASSERT_EQ(count(HumanEvent::ON_FADE_OUT_START), 2);
        const qint64 start = Clock::instance().now();
        // Frames of 16 ms, the last one shortened: 37 * 16 = 592, then 7, which stops at 599 ms.
        // The zoom ends at 600, and that step also removes the body and resets position and scale,
        // so the pose has to be read just before. The tolerances cover the part still to go.
        while (Clock::instance().now() < start + 599)
            Clock::instance().advance(std::min<qint64>(16, start + 599 - Clock::instance().now()));
        EXPECT_NEAR(human->scaleX(), Human::ZOOM_SCALE, 0.01);
        EXPECT_NEAR(human->y(), poseY, 0.5);
        EXPECT_NEAR(human->x() + human->upperBody()->x() * human->scaleX() - OFFSET, -109, 1);
        Clock::instance().advance(1);
        EXPECT_EQ(count(HumanEvent::ON_FADE_OUT_COMPLETE), 2);
        EXPECT_FALSE(human->hasBody());
        EXPECT_EQ(human->pos(), QPointF(0, 0));
        EXPECT_DOUBLE_EQ(human->scaleX(), 1);
        human.reset();
        ResourceManager::dispose();
    }
}

TEST_F(Character, TwoIdleAnimationsAlternateOnTheTenSecondIdleClock)
{
    build(_id);
    walkIn();
    human->playIdle(); // the walk has ended: at once
    QList<int> idles = {human->idleAnimNr()};
    // Added after the first idle has started, whose number is already in the list, so that start
    // is not entered twice.
    human->addEventListener(HumanEvent::ON_IDLE_ANIM_START, [&](const Event&) { idles << human->idleAnimNr(); });
    ASSERT_TRUE(runUntil([&] { return idles.size() == 4; }, 40000));
    EXPECT_EQ(idles, (QList<int>{2, 1, 2, 1}));
    const QList<qint64> starts = timesOf(HumanEvent::ON_IDLE_ANIM_START);
    ASSERT_EQ(starts.size(), 4);
    // Starts at 2 because the first idle came from `playIdle` and not from the clock. The interval
    // between it and the second start is therefore no full period.
    for (int i = 2; i < starts.size(); ++i) // the clock's own starts, start to start
        EXPECT_NEAR(starts[i] - starts[i - 1], Human::IDLE_TIMEOUT_MS, 16);
    // The clock had last ticked when the character was built: the first
    // start it makes counts the time since then.
    EXPECT_GE(starts[1] - builtAt, Human::IDLE_TIMEOUT_MS);
    EXPECT_LE(starts[1] - builtAt, Human::IDLE_TIMEOUT_MS + 16);
}

TEST_F(Character, AClockStoppedForTenSecondsStartsTheNextIdleRightAfterTheClip)
{
    build(_id);
    runFor(11000); // no body, no clock: the time since the last tick grows
    walkIn();
    const qint64 walkEnd = timesOf(HumanEvent::ON_INIT_ANIM_COMPLETE).front();
    // More than ten seconds have passed since the last tick, so the next idle is already due when
    // the walk ends. In the test above the figure walked in right after it was built and the
    // remainder of the period still had to pass.
    ASSERT_TRUE(runUntil([&] { return count(HumanEvent::ON_IDLE_ANIM_START) == 1; }, 100));
    EXPECT_LE(timesOf(HumanEvent::ON_IDLE_ANIM_START).front() - walkEnd, 16);
}

TEST_F(Character, OneIdleAnimationKeepsNumberOne)
{
    build(_id, 1);
    walkIn();
    human->playIdle();
    // With two idle clips the first one played is number 2; with a single clip the number has to
    // stay at 1.
    EXPECT_EQ(human->idleAnimNr(), 1);
    EXPECT_EQ(human->upperBodyName(), "idle_human_1");
}

TEST_F(Character, EveryCompletionFollowsTheUpperBodysEnd)
{
    build(_id);
    walkIn();
    human->playMoveRight();
    // The clip is named after the opposite side of the call: `playMoveRight` plays
    // "moveLeft_human" and `playMoveLeft` plays "moveRight_human".
    EXPECT_EQ(human->upperBodyName(), "moveLeft_human");
    ASSERT_TRUE(runUntil([&] { return count(HumanEvent::ON_MOVE_ANIM_COMPLETE) == 1; }, 3000));
    human->playMoveLeft();
    EXPECT_EQ(human->upperBodyName(), "moveRight_human");
    ASSERT_TRUE(runUntil([&] { return count(HumanEvent::ON_MOVE_ANIM_COMPLETE) == 2; }, 3000));
    human->playSelected();
    ASSERT_TRUE(runUntil([&] { return count(HumanEvent::ON_SELECTED_ANIM_COMPLETE) == 1; }, 3000));
    EXPECT_EQ(human->upperBody()->y(), 0); // a gesture covers the whole height
    const QStringList completions = {HumanEvent::ON_INIT_ANIM_COMPLETE, HumanEvent::ON_MOVE_ANIM_COMPLETE,
                                     HumanEvent::ON_SELECTED_ANIM_COMPLETE};
    int checked = 0;
    for (size_t i = 0; i < heard.size(); ++i) {
        if (!completions.contains(heard[i].first))
            continue;
        ++checked;
        // Guards the look at the entry before: a completion can't be the first thing in the log.
        ASSERT_GT(i, 0u);
        EXPECT_EQ(heard[i - 1].first, HumanEvent::ON_UPPER_BODY_ANIM_COMPLETE) << heard[i].first.toStdString();
        EXPECT_EQ(heard[i - 1].second, heard[i].second);
    }
    // One walk-in, two moves and one gesture. Without this count the loop would also pass on a log
    // that held no completion.
    EXPECT_EQ(checked, 4);
}

TEST_F(Character, AWalkWaitsForTheRunningClip)
{
    build(_id);
    walkIn();
    human->playIdle();
    runFor(100);
    ASSERT_TRUE(human->isUpperBodyPlaying());
    human->playMoveRight();
    human->playMoveLeft(); // both wait; the last one's clip stays
    EXPECT_EQ(count(HumanEvent::ON_START_PLAY_MOVE_RIGHT), 0);
    EXPECT_EQ(human->upperBodyAnimState(), "idle");
    ASSERT_TRUE(runUntil([&] { return human->upperBodyAnimState() != "idle"; }, 2000));
    // The last end in the log is the idle's; the first one belongs to the walk-in.
    const qint64 idleEnd = timesOf(HumanEvent::ON_UPPER_BODY_ANIM_COMPLETE).back();
    // Both calls get their start notice at the moment the idle ends, although only the later one's
    // clip plays. The extra second at the end shows that just one completion follows.
    EXPECT_EQ(timesOf(HumanEvent::ON_START_PLAY_MOVE_RIGHT), QList<qint64>{idleEnd});
    EXPECT_EQ(timesOf(HumanEvent::ON_START_PLAY_MOVE_LEFT), QList<qint64>{idleEnd});
    EXPECT_EQ(human->upperBodyName(), "moveRight_human");
    ASSERT_TRUE(runUntil([&] { return count(HumanEvent::ON_MOVE_ANIM_COMPLETE) == 1; }, 3000));
    runFor(1000);
    EXPECT_EQ(count(HumanEvent::ON_MOVE_ANIM_COMPLETE), 1);
}

TEST_F(Character, WithoutABodyOnlyTheGestureAnswers)
{
    build(_id);
    human->playSelected();
    // Answered inside the call, so whoever waits for the gesture is not held up by a missing body.
    // The move and the idle after it are dropped without a notice, and the two zooms throw.
    EXPECT_EQ(count(HumanEvent::ON_SELECTED_ANIM_COMPLETE), 1);
    human->playMoveRight();
    human->playIdle();
    runFor(500);
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_THROW(human->playFadeOut(), ApplicationError);
    EXPECT_THROW(human->playEditorStart(), ApplicationError);
}

TEST_F(Character, GesturesFollowTheStageAndScene)
{
    build(_id);
    // The number is not simply the scene plus one. On the vehicles stage scenes 3, 4 and 5 share
    // gesture 4 and scene 6 takes 5, while scene 2 of the housing stage uses the first gesture.
    const struct
    {
        const char* stage;
        quint32 scene;
        const char* clip;
    } cases[] = {{"05_vehicles", 0, "selected_human_1"}, {"05_vehicles", 2, "selected_human_3"},
                 {"05_vehicles", 3, "selected_human_4"}, {"05_vehicles", 4, "selected_human_4"},
                 {"05_vehicles", 5, "selected_human_4"}, {"05_vehicles", 6, "selected_human_5"},
                 {"06_housing", 2, "selected_human_1"},  {"07_vacation", 1, "selected_human_2"},
                 {"07_vacation", 2, "selected_human_3"}};
    for (const auto& c : cases) {
        human->playInit(record(c.stage, _id, c.scene), config);
        EXPECT_EQ(human->getSelectedAnimAssetId(), c.clip) << c.stage << " " << c.scene;
    }
    human->playInit(record("08_timelapse", _id), config);
    EXPECT_THROW(human->getSelectedAnimAssetId(), ApplicationError);
}

TEST_F(Character, ThePetGestureIsOneOfTheLoadedOnesAndAtLeastTheFirst)
{
    build(_id, 2, {"human/stage/03_pet/"});
    human->playInit(record("03_pet", _id), config);
    QSet<QString> seen;
    // The gesture is drawn anew on each call; 200 draws make it practically certain that each of
    // the three turns up.
    for (int i = 0; i < 200; ++i)
        seen.insert(human->getSelectedAnimAssetId());
    EXPECT_EQ(seen, (QSet<QString>{"selected_human_1", "selected_human_2", "selected_human_3"}));
    human.reset();
    ResourceManager::dispose();
    build(_id, 2, {}); // no gesture atlas at all
    human->playInit(record("03_pet", _id), config);
    // The first gesture's name is returned even with no gesture atlas loaded, so the number never
    // falls below 1.
    EXPECT_EQ(human->getSelectedAnimAssetId(), "selected_human_1");
}

TEST_F(Character, ALeavingOnASelectionStageFadesAndSendsNothing)
{
    build(_id);
    walkIn();
    const size_t before = heard.size();
    human->playFadeOut();
    runFor(160);
    ASSERT_TRUE(human->hasBody());
    // At 160 ms both halves are fully faded but still there; they are gone by 220 ms. Unlike the
    // timelapse zoom, this way out adds nothing to the log.
    EXPECT_EQ(human->lowerBody()->alpha(), 0);
    EXPECT_EQ(human->upperBody()->alpha(), 0);
    runFor(60);
    EXPECT_FALSE(human->hasBody());
    EXPECT_EQ(heard.size(), before);
}

TEST_F(Character, TiltMovesTheStandingFigureFiftyPixelsPerHundredPercent)
{
    build(_id);
    walkIn();
    runFor(1000);
    human->onDevicePitchChanged(100);
    EXPECT_EQ(human->x(), -50);
    human->onDevicePitchChanged(-50);
    // Half a pixel per percent, against the sign of the tilt. The position is set from the value
    // and not added up: from -50 a tilt of -50 leads to 25, where adding would give -25.
    EXPECT_EQ(human->x(), 25);
}
