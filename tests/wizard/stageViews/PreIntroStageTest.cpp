#include "wizard/WizardTestSupport.h"

#include "platform/TextField.h"
#include "shell/ApplicationMessageEvent.h"
#include "shell/NavigationEvent.h"
#include "shell/ViewController.h"
#include "wizard/ImageMobile.h"
#include "wizard/Scaler.h"
#include "wizard/WizardResolutionProvider.h"
#include "wizard/gui/PopupAlert.h"
#include "wizard/gui/kit/KitButton.h"
#include "wizard/stageViews/StageViewEvent.h"
#include "wizard/stageViews/StageView_01_PreIntro.h"

#include <gtest/gtest.h>

using namespace wizardtest;
using N = NavigationEvent;

namespace {

struct Build
{
    const char* package;
    QSizeF size;
};

// The app opened on the wizard with its real first scene, on the phone
// ("lo") and tablet ("hi") builds; the scene's events are counted.
class PreIntro : public WizardAppTest<Build>
{
protected:

    // Runs until the warning has slid in and rests.
    void openToTheWarning()
    {
        openWizard();
        ASSERT_TRUE(runUntil([] { return currentScene<StageView_01_PreIntro>() != nullptr; }, 10000));
        scene = currentScene<StageView_01_PreIntro>();
        for (const QString& type : {StageViewEvent::ON_INIT_ANIM_COMPLETE, StageViewEvent::ON_FADE_OUT_START,
                                    StageViewEvent::ON_FADE_OUT_COMPLETE, StageViewEvent::FORCE_EXIT})
            listeners.listen(*scene, type, [this, type](const Event&) { heard << type; });
        listeners.listen(WizardDataProvider::getInstance(), WizardDataProvider::RESET, [this](const Event&) { ++resets; });
        ASSERT_TRUE(runUntil([&] {
            PopupAlert* popup = scene ? scene->dataOverrideWarningPopup() : nullptr;
            return popup && popup->isVisible() && !popup->slide().isSliding();
        }, 5000));
    }
    PopupAlert& warning() const { return *scene->dataOverrideWarningPopup(); }
    // Answers the warning and runs until the answer has arrived.
    void answer(KitButton& button)
    {
        tapWizardAt(centreOf(button));
        runUntil([&] { return scene.isNull() || !scene->dataOverrideWarningPopup() || !warning().isVisible(); }, 3000);
        runUntil([] { return false; }, 100);
    }
    static void tapStage() { tapWizardAt(QPointF(Scaler::centerX(), Scaler::centerY())); }
    bool onDashboard() const { return logged->shell.get<ViewController>().currentView() == qint32(N::TARGET_DASHBOARD); }

    QPointer<StageView_01_PreIntro> scene;
    ListenerScope listeners;
    QStringList heard;
    int resets = 0;
};

INSTANTIATE_TEST_SUITE_P(Builds, PreIntro,
                         ::testing::Values(Build{"lo", QSizeF(844, 390)}, Build{"hi", QSizeF(1180, 820)}),
                         [](const auto& info) { return std::string(info.param.package); });

} // namespace

// The packaged pictures of the build's package, the panel and labels at
// rest above the bottom of the view, and the warning's texts.
TEST_P(PreIntro, ShowsThePackagesPicturesAndAsksBeforeOverwritingTheData)
{
    openToTheWarning();
    const bool hi = QLatin1String(GetParam().package) == QLatin1String("hi");
    EXPECT_EQ(scene->stillImg()->texture().name, hi ? StageView_01_PreIntro::HighStillImg : StageView_01_PreIntro::LowStillImg);
    EXPECT_EQ(scene->textImg()->texture().name, hi ? StageView_01_PreIntro::TextImgHigh : StageView_01_PreIntro::TextImgLow);
    // The still covers the stage's height; both pictures stand centred.
    EXPECT_NEAR(scene->stillImg()->height(), Scaler::stageHeight(), 2);
    EXPECT_NEAR(scene->stillImg()->x() + scene->stillImg()->width() / 2, Scaler::centerX(), 1);
    EXPECT_NEAR(scene->textImg()->x() + scene->textImg()->width() / 2, Scaler::centerX(), 1);
    const qreal bottom = Scaler::VIEW_HEIGHT();
    EXPECT_DOUBLE_EQ(scene->textImg()->y(), bottom - scene->textImg()->height() - 50);
    EXPECT_DOUBLE_EQ(scene->textLabel()->y(), scene->textImg()->y() + Scaler::getScaledValue(14));
    EXPECT_DOUBLE_EQ(scene->clickToContinueLabel()->y(), bottom - 45);
    EXPECT_FALSE(scene->textLabel()->text().isEmpty());
    EXPECT_EQ(scene->clickToContinueLabel()->text(), "Klicken zum Fortfahren.");
    EXPECT_EQ(warning().headline()->text(), "Daten werden überschrieben");
    EXPECT_FALSE(warning().text()->text().isEmpty());
    EXPECT_EQ(heard, QStringList{StageViewEvent::ON_INIT_ANIM_COMPLETE});
    EXPECT_EQ(logged->shell.count(ApplicationMessageEvent::SHOW_ALERT), 0);
}

TEST_P(PreIntro, TapsWhileTheWarningIsUpDoNothing)
{
    openToTheWarning();
    for (int i = 0; i < 3; ++i) {
        tapStage();
        runUntil([] { return false; }, 300);
    }
    runUntil([] { return false; }, 4000);
    EXPECT_EQ(heard, QStringList{StageViewEvent::ON_INIT_ANIM_COMPLETE});
    EXPECT_EQ(StageManager::getInstance().currentStageIndex(), 0);
    EXPECT_TRUE(warning().isVisible());
    EXPECT_FALSE(scene->waitsForUserInteraction());
    EXPECT_EQ(resets, 0);
}

TEST_P(PreIntro, CancelClosesTheWizardAtOnceWithoutTheTapWait)
{
    openToTheWarning();
    answer(*warning().cancelButton());
    EXPECT_TRUE(heard.contains(StageViewEvent::FORCE_EXIT));
    EXPECT_FALSE(heard.contains(StageViewEvent::ON_FADE_OUT_START));
    EXPECT_TRUE(onDashboard());
    EXPECT_EQ(resets, 0);
    runUntil([] { return false; }, 100);
    EXPECT_FALSE(StageManager::exists());
}

// "ok" resets the wizard state; the first lifted touch starts the 2 s
// leaving, later touches start nothing, and the wizard moves on.
TEST_P(PreIntro, OnlyTheFirstLiftedTouchAfterOkCounts)
{
    openToTheWarning();
    answer(*warning().okButton());
    EXPECT_EQ(resets, 1);
    EXPECT_TRUE(scene->waitsForUserInteraction());
    EXPECT_FALSE(heard.contains(StageViewEvent::ON_FADE_OUT_START));

    // A finger put down does not count until it is lifted.
    PointerDriver finger(GpuRenderer::current()->stage());
    finger.press(QPointF(Scaler::centerX(), Scaler::centerY()));
    runUntil([] { return false; }, 200);
    EXPECT_FALSE(heard.contains(StageViewEvent::ON_FADE_OUT_START));
    finger.release(QPointF(Scaler::centerX(), Scaler::centerY()));
    EXPECT_EQ(heard.count(StageViewEvent::ON_FADE_OUT_START), 1);
    EXPECT_FALSE(scene->waitsForUserInteraction());

    runUntil([] { return false; }, 500);
    tapStage();
    tapStage();
    runUntil([&] { return heard.contains(StageViewEvent::ON_FADE_OUT_COMPLETE); }, 1600);
    EXPECT_EQ(heard.count(StageViewEvent::ON_FADE_OUT_START), 1);
    EXPECT_EQ(heard.count(StageViewEvent::ON_FADE_OUT_COMPLETE), 1);
    EXPECT_EQ(resets, 1);
    EXPECT_TRUE(runUntil([] { return StageManager::getInstance().currentStageIndex() == 1; }, 10000));
}

TEST_P(PreIntro, TheLeavingTakesTwoSecondsAndLiftsBothLayersByTheStageHeight)
{
    openToTheWarning();
    answer(*warning().okButton());
    DisplayObject* still = scene->stillImg()->parentObject();
    DisplayObject* panel = scene->textImg()->parentObject();
    const qreal stillY = still->y(), panelY = panel->y();
    tapStage();
    runUntil([] { return false; }, 1900);
    EXPECT_FALSE(heard.contains(StageViewEvent::ON_FADE_OUT_COMPLETE));
    ASSERT_TRUE(runUntil([&] { return heard.contains(StageViewEvent::ON_FADE_OUT_COMPLETE); }, 200));
    ASSERT_FALSE(scene.isNull());
    EXPECT_NEAR(still->y(), stillY - Scaler::stageHeight(), 0.5);
    EXPECT_NEAR(panel->y(), panelY - Scaler::stageHeight(), 0.5);
}

// The warning opens on every visit, also when the wizard holds no picks.
TEST_P(PreIntro, EveryVisitAsksAgain)
{
    openToTheWarning();
    answer(*warning().cancelButton());
    ASSERT_TRUE(onDashboard());
    runUntil([] { return false; }, 100);
    heard.clear();
    logged->shell.send(N::switchTo(N::TARGET_WIZARD, N::REF_WIZARD));
    ASSERT_TRUE(runUntil([] { return currentScene<StageView_01_PreIntro>() != nullptr; }, 10000));
    scene = currentScene<StageView_01_PreIntro>();
    ASSERT_TRUE(runUntil([&] {
        PopupAlert* popup = scene ? scene->dataOverrideWarningPopup() : nullptr;
        return popup && popup->isVisible() && !popup->slide().isSliding();
    }, 5000));
}

// A scene disposed while it waits for the tap leaves no listener behind: a
// later touch of the stage reaches nothing of it.
TEST_P(PreIntro, ADisposalBeforeAnyTapLeavesNoTouchListener)
{
    openToTheWarning();
    answer(*warning().okButton());
    ASSERT_TRUE(scene->waitsForUserInteraction());
    QPointer<Stage> stage(&GpuRenderer::current()->stage());
    scene->dispose();
    EXPECT_FALSE(scene->waitsForUserInteraction());
    ASSERT_FALSE(stage.isNull());
    PointerDriver(*stage).click(QPointF(Scaler::centerX(), Scaler::centerY()));
    EXPECT_FALSE(heard.contains(StageViewEvent::ON_FADE_OUT_START));
    // The wizard is ended the way the app does it; the scene is already gone.
    listeners.clear();
    StageManager::getInstance().onForceExit();
    runUntil([] { return false; }, 100);
    EXPECT_TRUE(onDashboard());
}
