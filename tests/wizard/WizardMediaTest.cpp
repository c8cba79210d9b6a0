#include "wizard/WizardTestSupport.h"

#include "platform/GpuRenderer.h"
#include "platform/GpuStageView.h"
#include "platform/Stage.h"
#include "platform/StageView.h"
#include "wizard/Scaler.h"
#include "wizard/WizardResolutionProvider.h"
#include "wizard/resourceManager/ResourceManagerEvent.h"
#include "wizard/sound/AmbienceLoop.h"
#include "wizard/sound/SoundChannel.h"
#include "wizard/sound/SoundPlayer.h"
#include "wizard/stageManager/StageInitDAO.h"
#include "wizard/stageManager/StageManager.h"
#include "wizard/stageManager/StageVideoTransitionEvent.h"
#include "wizard/stageTransitionVideo/StageVideoTransition.h"
#include "wizard/stageTransitionVideo/VideoPlayerMobile.h"

#include <QGuiApplication>
#include <QScreen>
#include <QElapsedTimer>
#include <gtest/gtest.h>

using namespace wizardtest;

namespace {

// A running wizard scene graph with the package's sounds of one stage loaded.
class Media : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Clock::instance().reset();
        installPackage();
        WizardResolutionProvider::getInstance().setAssetPackageSizeToUse("hi");
        renderer = std::make_unique<GpuRenderer>(QSizeF(1180, 820), [] { return std::make_unique<DisplayObject>(); }, nullptr);
        renderer->start();
        auto& resources = ResourceManager::getInstance();
        resources.init(1);
        record.stageIdStr = "03_pet";
        record.sceneNr = 1;
        resources.updateResourceManagerInitDAO({"03_pet"});
        resources.enqueueStaticSound("gui");
        resources.enqueueStaticSound("00_wizard");
        resources.enqueueDynamicSound("03_pet");
        int loaded = 0;
        resources.addEventListener(ResourceManagerEvent::STATIC_SOUNDS_LOADED, [&](const Event&) { ++loaded; });
        resources.addEventListener(ResourceManagerEvent::DYNAMIC_SOUNDS_LOADED, [&](const Event&) { ++loaded; });
        resources.loadStaticSounds(&record);
        resources.loadDynamicSounds(&record);
        ASSERT_TRUE(runUntil([&] { return loaded == 2; }, 1000));
    }
    void TearDown() override
    {
        SoundPlayer::dispose();
        ResourceManager::dispose();
        renderer.reset();
        Clock::instance().reset();
    }

    std::unique_ptr<GpuRenderer> renderer;
    StageInitDAO record;
};

} // namespace

TEST_F(Media, SoundPlayerKeepsTimeOnTheDeviceOrTheSilentFallback)
{
    // The same times hold on a machine with an audio device and on one
    // without, where every channel is the silent one.
    SoundPlayer& player = SoundPlayer::getInstance();
    player.startAmbienceSound();
    player.startAmbienceSound();
    ASSERT_NE(player.ambienceLoop(), nullptr);
    ASSERT_NE(player.ambienceLoop()->channel(), nullptr);
    EXPECT_EQ(player.ambienceLoop()->channel()->isSilent(), !SoundChannel::audioAvailable());
    runUntil([] { return false; }, 2100);
    EXPECT_NEAR(player.ambienceLoop()->volume(), 0.09, 1e-9);
    player.ambienceVolToMin();
    runUntil([] { return false; }, 2100);
    EXPECT_NEAR(player.ambienceLoop()->volume(), 0.05, 1e-9);

    player.startSceneAtmosphereSound(record);
    player.startCustomSound("03_pet_ambience_0", true);
    EXPECT_EQ(player.atmosphereCount(), 2);
    player.stopSceneAtmosphereSound();
    runUntil([] { return false; }, 1000);
    player.stopSceneAtmosphereSound(); // restarts the fade; each loop goes once
    player.startSceneAtmosphereSound(record);
    runUntil([] { return false; }, 2100);
    EXPECT_EQ(player.atmosphereCount(), 1);

    // One-shots end on the clock; a new select sound stops the last one.
    player.playClickSound();
    player.playClickSound();
    player.playSelectSound(0);
    player.playSelectSound(1);
    EXPECT_EQ(player.playingOneShots(), 3);
    runUntil([] { return false; }, 500);
    EXPECT_EQ(player.playingOneShots(), 0);

    player.stopAmbienceSound();
    runUntil([] { return false; }, 2100);
    EXPECT_EQ(player.ambienceLoop(), nullptr);
}

// Closing the wizard ends every sound at once but the select sound of the
// pick that ended it, which plays on to its end, past the wizard's clock.
TEST_F(Media, ASelectSoundPlaysOnToItsEndWhenThePlayerGoes)
{
    SoundPlayer& player = SoundPlayer::getInstance();
    player.playClickSound();
    player.playSelectSound(1);
    ASSERT_EQ(player.playingOneShots(), 2);
    runUntil([] { return false; }, 32);
    SoundPlayer::dispose();
    renderer.reset();
    EXPECT_EQ(SoundChannel::playingOut(), 1);
    runUntil([] { return false; }, 48);
    EXPECT_EQ(SoundChannel::playingOut(), 1) << "still sounding";
    runUntil([] { return false; }, 1000);
    EXPECT_EQ(SoundChannel::playingOut(), 0);
}

TEST_F(Media, LoopsWithoutASoundStaySilentAndCompleteAtOnce)
{
    AmbienceLoop loop;
    loop.play(AmbienceLoop::CUSTOM, nullptr, "custom_sound_404");
    int completes = 0;
    loop.addEventListener(AmbienceLoop::COMPLETE, [&](const Event&) { ++completes; });
    loop.stop();
    EXPECT_EQ(completes, 1);
    EXPECT_THROW(AmbienceLoop().play(2), ApplicationError);
    AmbienceLoop::init();
    AmbienceLoop a, b, c;
    EXPECT_EQ(c.id(), 3);
}

namespace {

// Runs the event loop for up to `ms` of wall time, until `done`; the
// wizard's clock stands still meanwhile, so no watchdog can end a clip.
bool waitWall(const std::function<bool()>& done, qint64 ms)
{
    QElapsedTimer wall;
    wall.start();
    while (!done() && wall.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// A clip of the package with its start delay passed on the wizard's clock,
// which then stops.
class Clip : public Media
{
protected:
    void play(double startDelaySeconds)
    {
        StageManager::setUpScaling(1180, 820);
        clip = renderer->root()->addChild(std::make_unique<StageVideoTransition>());
        clip->addEventListener(StageVideoTransitionEvent::VIDEO_COMPLETE, [this](const Event&) { ++completes; });
        clip->play("exitWizard", 0, startDelaySeconds);
        ASSERT_NE(clip->player(), nullptr);
        for (qint64 t = 0; t <= qint64(startDelaySeconds * 1000) + 16; t += 16) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            Clock::instance().advance(16);
        }
    }
    StageVideoTransition* clip = nullptr; // the renderer's root owns it
    int completes = 0;
};

} // namespace

TEST_F(Clip, AGeneratedClipPlaysToVideoComplete)
{
    ASSERT_NO_FATAL_FAILURE(play(1));
    // Only the decoder can end the clip now: the watchdog waits on the
    // stopped clock, and a failure would come with no picture.
    ASSERT_TRUE(waitWall([&] { return completes > 0; }, 20000));
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(clip->player()->hasEnded());
    ASSERT_GT(clip->player()->framesShown(), 0);
}

TEST_F(Clip, APausedClipWaitsForItsResume)
{
    ASSERT_NO_FATAL_FAILURE(play(0));
    // Paused once it plays: the media backend can stall a pipeline paused
    // while it is still being opened, and then only the watchdog ends it.
    ASSERT_TRUE(waitWall([&] { return clip->player()->framesShown() > 1; }, 10000));
    clip->pause();
    // Twice the clip's length: a clip that kept playing would have ended.
    waitWall([] { return false; }, 2500);
    EXPECT_EQ(completes, 0);
    EXPECT_FALSE(clip->player()->hasEnded());
    clip->resume();
    EXPECT_TRUE(waitWall([&] { return completes > 0; }, 30000)) << "the resumed clip did not play to its end";
    EXPECT_EQ(completes, 1);
}

TEST_F(Media, AMissingClipCompletesAtOnceAndIgnoresPauseAndResume)
{
    int completes = 0;
    StageVideoTransition none;
    none.addEventListener(StageVideoTransitionEvent::VIDEO_COMPLETE, [&](const Event&) { ++completes; });
    none.play("09_garden", 0, 1);
    EXPECT_EQ(completes, 1); // at once, within the call
    EXPECT_EQ(none.player(), nullptr);
    none.pause();
    none.resume();
    Clock::instance().advance(5000);
    EXPECT_EQ(completes, 1);
}

TEST_F(Media, TheWizardSceneTakesTheOpenGLViewportWhereItCan)
{
    // Offscreen there is no GL context to make; under a display server (the
    // Xvfb run of this test) the view takes the OpenGL viewport.
    const bool offscreen = QGuiApplication::platformName() == QLatin1String("offscreen");
    EXPECT_EQ(renderer->view()->usesOpenGL(), !offscreen);
}

TEST(WizardScene, IsDrawnBeneathTheAppsDisplayList)
{
    Clock::instance().reset();
    ::Stage appStage;
    StageView window(&appStage);
    window.resize(400, 300);
    window.show();
    auto* panel = new DisplayObject();
    panel->graphics().beginFill(0xFF0000);
    panel->graphics().drawRect(0, 0, 200, 300);
    panel->graphics().endFill();
    appStage.setRoot(new DisplayObject());
    appStage.root()->addChild(panel);
    {
        GpuRenderer renderer(QSizeF(400, 300), [] {
            auto scene = std::make_unique<DisplayObject>();
            scene->graphics().beginFill(0x0000FF);
            scene->graphics().drawRect(0, 0, 400, 300);
            scene->graphics().endFill();
            return scene;
        }, &window);
        renderer.setVisible(true);
        Clock::instance().advance(16);
        // Let the window be exposed and the GL viewport draw its first frame.
        QElapsedTimer wall;
        wall.start();
        while (wall.elapsed() < 300)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // What the screen shows where there is one; the widget tree offscreen.
        const bool offscreen = QGuiApplication::platformName() == QLatin1String("offscreen");
        const QImage shown = offscreen ? window.grab().toImage()
                                       : QGuiApplication::primaryScreen()->grabWindow(window.winId()).toImage();
        EXPECT_EQ(QColor(shown.pixel(100, 150)), QColor(Qt::red));  // the app's panel on top
        EXPECT_EQ(QColor(shown.pixel(300, 150)), QColor(Qt::blue)); // the wizard beneath
    }
    const QImage alone = window.grab().toImage();
    EXPECT_EQ(QColor(alone.pixel(300, 150)), QColor(Qt::white));
    Clock::instance().reset();
}
