#include "wizard/WizardTestSupport.h"

#include "platform/GpuRenderer.h"
#include "platform/GpuStageView.h"
#include "platform/Stage.h"
#include "platform/StageView.h"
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

TEST_F(Media, SoundPlayerKeepsTimeOnTheFallbackChannel)
{
    ASSERT_FALSE(SoundChannel::audioAvailable()) << "the test machine has an audio device";
    SoundPlayer& player = SoundPlayer::getInstance();
    player.startAmbienceSound();
    player.startAmbienceSound();
    ASSERT_NE(player.ambienceLoop(), nullptr);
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

TEST_F(Media, AGeneratedClipPlaysToVideoComplete)
{
    StageVideoTransition clip;
    renderer->root()->addChild(&clip);
    bool complete = false;
    clip.addEventListener(StageVideoTransitionEvent::VIDEO_COMPLETE, [&](const Event&) { complete = true; });
    clip.play("exitWizard", 0, 1);
    ASSERT_NE(clip.player(), nullptr);
    // The clip plays in real time; the start delay and the watchdog run on the clock.
    QElapsedTimer wall;
    wall.start();
    while (!complete && wall.elapsed() < 20000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        Clock::instance().advance(16);
    }
    EXPECT_TRUE(complete);
    clip.reset();
    renderer->root()->removeChild(&clip);

    bool missing = false;
    StageVideoTransition none;
    none.addEventListener(StageVideoTransitionEvent::VIDEO_COMPLETE, [&](const Event&) { missing = true; });
    none.play("09_garden", 0, 1);
    EXPECT_TRUE(missing); // at once, within the call
    none.pause();
    none.resume();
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
