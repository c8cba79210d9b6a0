/*
 * Checks rules of StageManager without opening the wizard: which packages a stage asks for, and
 * how tweens registered under a group name start and report back. A group's callbacks fire once
 * the last of its tweens ends; the tests drive this by advancing the app's clock by hand. The
 * registry is reached through static calls and shared, so the fixture disposes of the manager
 * after each of its tests. A last test covers the smoothing of tilt readings in
 * DevicePitchController.
 */
#include "platform/Clock.h"
#include "platform/DisplayObject.h"
#include "platform/Tween.h"
#include "wizard/DevicePitchController.h"
#include "wizard/stageManager/StageManager.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

FamilyMemberDAO member(double age)
{
    FamilyMemberDAO m;
    m.age = age;
    return m;
}

// A registered tween of `ms` on the app's clock.
ObservedTweenDAO observed(DisplayObject& target, const QString& group, const QString& id, qint64 ms,
                          const QString& stage = "05_vehicles")
{
    // The tween is made only when this function is called, so a registered group stays still until
    // it starts. The target is held by reference and has to outlive the tween; stage is the id
    // that removeAllTweenObservationsByStageId goes by.
    return ObservedTweenDAO(group, id, [&target, ms](std::function<void()> done) {
        return Tween::to(&target, ms, {{"x", 10.0}}, {.onComplete = std::move(done)});
    }, stage);
}

class Registry : public ::testing::Test
{
protected:
    void SetUp() override { Clock::instance().reset(); }
    void TearDown() override
    {
        // getInstance() makes a manager if the test has already disposed of its own. The fixture's
        // objects still exist at this point, so the registry goes before the tweens' targets.
        StageManager::getInstance().dispose();
        Clock::instance().reset();
    }
    DisplayObject a, b, c;
};

} // namespace

TEST(StageManagerRules, PartnerPackagesFollowTheFirstAdult)
{
    // The first adult's age is rounded down to its decade and held at 50 or less: 47 gives 40, 62
    // gives 50. In {12, 33, 55} the child is passed over and 33 gives 30. Without an adult the
    // number in the character id counts, so {8, 12} with "f40" gives 40.
    const struct { QList<double> ages; const char* character; int decade; } cases[] = {
        {{47}, "m30", 40}, {{62}, "m30", 50}, {{}, "m30", 30}, {{8, 12}, "f40", 40}, {{12, 33, 55}, "f50", 30}};
    for (const auto& c : cases) {
        FamilyDAO family;
        for (double age : c.ages)
            family.vecFamilyMembers.push_back(member(age));
        EXPECT_EQ(StageManager::partnerDecade(family, c.character), c.decade) << c.character;
    }
    StageInitDAO intro;
    intro.stageIdStr = "01_intro";
    intro.characterIdStr = "m30";
    intro.familyDAO->vecFamilyMembers = {member(47)};
    // The age of 47 leads to the partner packages f40 and m40. The order of the list is part of
    // what is compared.
    EXPECT_EQ(StageManager::packagesOf(intro, &intro),
              (QStringList{"stageAssetsPkg/01_intro/m", "stageAssetsPkg/01_intro/stageAssets",
                           "stageAssetsPkg/01_intro/partnerPackage/f40", "stageAssetsPkg/01_intro/partnerPackage/m40"}));
    StageInitDAO pet;
    pet.stageIdStr = "03_pet";
    pet.characterIdStr = "f50";
    // The pet stage asks for no partner package, so the second record may be null.
    EXPECT_EQ(StageManager::packagesOf(pet, nullptr), (QStringList{"human/stage/03_pet/f50", "stageAssetsPkg/03_pet"}));
}

TEST_F(Registry, AGroupCallsBackOnceAfterItsLastTween)
{
    int calls = 0;
    QStringList order;
    StageManager::registerObserveableTween(observed(a, "05_vehicles-scrollViewAnimationGroup", "a", 100));
    StageManager::registerObserveableTween(observed(b, "05_vehicles-scrollViewAnimationGroup", "b", 200));
    StageManager::registerObserveableTween(observed(c, "05_vehicles-scrollViewAnimationGroup", "c", 300));
    StageManager::setObserveableTweenGroupCallback("05_vehicles-scrollViewAnimationGroup", [&] { ++calls; order << "first"; });
    StageManager::setObserveableTweenGroupCallback("05_vehicles-scrollViewAnimationGroup", [&] { order << "second"; });
    StageManager::startTweens("05_vehicles-scrollViewAnimationGroup");
    // At 250 ms the 300 ms tween is still running; at 350 ms all three have ended.
    Clock::instance().advance(250);
    EXPECT_EQ(calls, 0);
    Clock::instance().advance(100);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(order, (QStringList{"first", "second"}));
    // The group can be used again; a callback of a group without tweens waits.
    StageManager::setObserveableTweenGroupCallback("05_vehicles-scrollViewAnimationGroup", [&] { ++calls; });
    Clock::instance().advance(1000);
    EXPECT_EQ(calls, 1);
    // The waiting callback is served by the tween added after it: 60 ms cover its 50 ms.
    StageManager::registerObserveableTween(observed(a, "05_vehicles-scrollViewAnimationGroup", "a2", 50));
    StageManager::startTweens("05_vehicles-scrollViewAnimationGroup");
    Clock::instance().advance(60);
    EXPECT_EQ(calls, 2);
}

TEST_F(Registry, RemovingAStagesTweensKeepsOtherStagesAndCallbacks)
{
    int pet = 0, vehicles = 0;
    StageManager::registerObserveableTween(observed(a, "03_pet-stageInitAnimationGroup", "a", 100, "03_pet"));
    StageManager::registerObserveableTween(observed(b, "05_vehicles-stageInitAnimationGroup", "b", 100));
    StageManager::setObserveableTweenGroupCallback("03_pet-stageInitAnimationGroup", [&] { ++pet; });
    StageManager::setObserveableTweenGroupCallback("05_vehicles-stageInitAnimationGroup", [&] { ++vehicles; });
    StageManager::removeAllTweenObservationsByStageId("03_pet");
    // The pet group has no tweens left, and starting it does not run its callback. The callback
    // stays, and the tween registered further down brings it to run.
    StageManager::startTweens("03_pet-stageInitAnimationGroup");
    StageManager::startTweens("05_vehicles-stageInitAnimationGroup");
    Clock::instance().advance(200);
    EXPECT_EQ(pet, 0);
    EXPECT_EQ(vehicles, 1);
    StageManager::registerObserveableTween(observed(c, "03_pet-stageInitAnimationGroup", "c", 10, "03_pet"));
    StageManager::startTweens("03_pet-stageInitAnimationGroup");
    Clock::instance().advance(20);
    EXPECT_EQ(pet, 1);
}

TEST_F(Registry, AfterDisposalANewManagerStartsEmpty)
{
    // A run that disposes with a group under way and another one waiting.
    int running = 0, waiting = 0;
    StageManager::registerObserveableTween(observed(a, "05_vehicles-scrollViewAnimationGroup", "a", 100));
    StageManager::setObserveableTweenGroupCallback("05_vehicles-scrollViewAnimationGroup", [&] { ++running; });
    StageManager::registerObserveableTween(observed(b, "03_pet-stageInitAnimationGroup", "b", 100, "03_pet"));
    StageManager::setObserveableTweenGroupCallback("03_pet-stageInitAnimationGroup", [&] { ++waiting; });
    StageManager::startTweens("05_vehicles-scrollViewAnimationGroup");
    // Half of the 100 ms tween has run at the disposal; the 100 ms that follow would have been
    // enough to end it.
    Clock::instance().advance(50);
    StageManager& first = StageManager::getInstance();
    EXPECT_FALSE(first.isStageVisitedByBackBtn());
    first.dispose();
    EXPECT_FALSE(StageManager::exists());
    Clock::instance().advance(100);
    EXPECT_EQ(running, 0) << "the running group's callback went with the registry";

    StageManager& next = StageManager::getInstance();
    EXPECT_EQ(next.currentStageIndex(), 0);
    EXPECT_FALSE(next.isStageVisitedByBackBtn());
    EXPECT_TRUE(next.stageRecords().empty());
    EXPECT_TRUE(next.stagePackages().isEmpty());
    EXPECT_EQ(next.currentStage(), nullptr);
    // Neither the waiting group's tween nor its callback is left to start.
    StageManager::startTweens("03_pet-stageInitAnimationGroup");
    Clock::instance().advance(200);
    EXPECT_DOUBLE_EQ(b.x(), 0) << "a tween of the old run started";
    EXPECT_EQ(waiting, 0);
    // The new registry works on its own: only the new callback runs.
    int fresh = 0;
    StageManager::registerObserveableTween(observed(c, "03_pet-stageInitAnimationGroup", "c", 100, "03_pet"));
    StageManager::setObserveableTweenGroupCallback("03_pet-stageInitAnimationGroup", [&] { ++fresh; });
    StageManager::startTweens("03_pet-stageInitAnimationGroup");
    Clock::instance().advance(150);
    EXPECT_EQ(fresh, 1);
    EXPECT_EQ(waiting, 0);
    // An instance exists here, and building a second one directly throws.
    EXPECT_THROW(StageManager(), ApplicationError);
}

TEST(DeviceTilt, ReadingsAreSmoothedAndDesktopsSendNothing)
{
    DevicePitchController& controller = DevicePitchController::getInstance();
    int notices = 0;
    controller.addEventListener(DevicePitchController::DEVICE_PITCH_CHANGED, [&](const Event&) { ++notices; });
    QCoreApplication::processEvents();
    EXPECT_EQ(notices, 0); // no accelerometer here: nothing is read
    controller.onReading(1);
    // The value moves a quarter of the way to the reading times -100: from 0 towards -100 gives
    // -25, then from -25 towards 0 gives -18.75.
    EXPECT_DOUBLE_EQ(controller.devicePitchPct(), -25);
    controller.onReading(0);
    EXPECT_DOUBLE_EQ(controller.devicePitchPct(), -18.75);
    EXPECT_EQ(notices, 2);
    controller.dispose();
    DevicePitchController& next = DevicePitchController::getInstance();
    next.onReading(-0.4);
    // The new controller starts again from 0 and goes a quarter of the way to 40. With the old
    // value kept, the result would be -18.75 + 58.75 / 4 = -4.0625.
    EXPECT_DOUBLE_EQ(next.devicePitchPct(), 10);
    next.onReading(-0.4);
    EXPECT_DOUBLE_EQ(next.devicePitchPct(), 17.5);
    next.dispose();
}
