#include "shell/ShellHarness.h"

#include "platform/Tween.h"

#include "calculator/OffCanvasLayerView.h"
#include "calculator/OffCanvasLayerViewMediator.h"
#include "content/VideoModel.h"
#include "content/VideoPlayerView.h"
#include "content/VideoPlayerViewController.h"
#include "shell/ApplicationEvent.h"
#include "shell/ApplicationModel.h"
#include "shell/DeviceUtil.h"
#include "shell/NavigationEvent.h"
#include "shell/TimeTravelEvent.h"
#include "shell/ViewController.h"
#include "wizard/WizardMainView.h"
#include "wizard/WizardMainViewController.h"
#include "wizard/WizardMainViewEvent.h"
#include "wizard/WizardResolutionProvider.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

using N = NavigationEvent;

class WizardHost : public ::testing::Test
{
protected:
    void SetUp() override
    {
        shell.startScreensAfterBoot();
    }
    ViewController& controller() { return shell.get<ViewController>(); }
    WizardMainView& wizard() { return *static_cast<WizardMainView*>(controller().viewOf(N::TARGET_WIZARD)); }

    ShellHarness shell{QSizeF(1180, 820)};
};

TEST_F(WizardHost, CompletionLeadsOnByReferralAndTheVideoSwitch)
{
    const struct
    {
        QString referral;
        bool deferredVideo;
        quint32 next;
    } cases[] = {{N::REF_PERSONAL_CONSULTATION, true, N::TARGET_PLAYER},
                 {N::REF_PERSONAL_CONSULTATION, false, N::TARGET_VIDEO_OVERVIEW},
                 {N::REF_WIZARD, true, N::TARGET_DASHBOARD}};
    for (const auto& c : cases) {
        shell.get<ApplicationModel>().setShowDeferredCompensationVideo(c.deferredVideo);
        shell.send(N::switchTo(N::TARGET_WIZARD, c.referral));
        wizard().dispatchEvent(WizardMainViewEvent(WizardMainViewEvent::WIZARD_COMPLETE));
        EXPECT_EQ(controller().currentView(), qint32(c.next)) << c.referral.toStdString() << c.deferredVideo;
    }
    auto* player = static_cast<VideoPlayerView*>(controller().viewOf(N::TARGET_PLAYER));
    VideoDataModel video;
    video.id = VideoModel::VIDEO_DEFERRED_COMPENSATION;
    video.fileName = QStringLiteral("Entgeltumwandlung_Main_C.mp4");
    shell.get<VideoModel>().addVideo(video);
    shell.send(N::switchTo(N::TARGET_WIZARD, N::REF_PERSONAL_CONSULTATION));
    shell.get<ApplicationModel>().setShowDeferredCompensationVideo(true);
    wizard().dispatchEvent(WizardMainViewEvent(WizardMainViewEvent::WIZARD_COMPLETE));
    EXPECT_EQ(QFileInfo(player->requestedPath()).fileName(), video.fileName);
}

TEST_F(WizardHost, ThePhoneBuildUsesTheSmallPackage)
{
    // Chosen at the start, before the wizard's screen is first made.
    shell.get<WizardMainViewController>().init();
    EXPECT_EQ(WizardResolutionProvider::getInstance().getAssetPackageSizeToUse(),
              DeviceUtil::isSmartphone() ? QStringLiteral("lo") : QStringLiteral("hi"));
}

TEST_F(WizardHost, TimelapseStartTurnsTheCalculatorPanelToThePensionStart)
{
    shell.record(TimeTravelEvent::ON_TIME_TRAVEL_START);
    shell.send(N::switchTo(N::TARGET_WIZARD));
    wizard().dispatchEvent(TimeTravelEvent(TimeTravelEvent::ON_TIME_TRAVEL_START, true));
    EXPECT_EQ(shell.count(TimeTravelEvent::ON_TIME_TRAVEL_START), 1);
    EXPECT_TRUE(OffCanvasLayerViewMediator::isFuture());
}

TEST_F(WizardHost, CalculatorOverTheWizardTellsTheWizardWhenItCloses)
{
    shell.record(N::WIZARD_OFFCANVAS_CLOSED);
    shell.record(N::OFFCANVAS_CLOSED);
    shell.send(N::switchTo(N::TARGET_WIZARD));
    shell.send(N(N::CALC_OVER_WIZARD));
    auto* panel = static_cast<OffCanvasLayerView*>(controller().viewOf(N::TARGET_CALCULATOR_OVERLAY));
    // In today's mode. A phone build on the wizard's landscape stage brings
    // the panel down turned, in portrait orientation; a tablet build slides
    // it in unturned until its right edge meets the stage's.
    const bool phone = DeviceUtil::hasSmartphoneDisplay();
    const double turn = phone ? -90 : 0;
    EXPECT_TRUE(panel->isVisible());
    EXPECT_DOUBLE_EQ(panel->rotation(), turn);
    Tween::killTweensOf(panel, true);
    if (phone)
        EXPECT_DOUBLE_EQ(panel->y(), 820);
    else
        EXPECT_DOUBLE_EQ(panel->x(), 1180 - panel->panelWidth());
    EXPECT_FALSE(OffCanvasLayerViewMediator::isFuture());

    // Closing tells the wizard (not the dashboard) at once and only slides
    // the panel back out (up on phones, to the right on tablets). A slide is
    // finished by hand: stepping the clock would also build the wizard's
    // scene, which has no package here and leaves for the dashboard.
    shell.send(N(N::DASHBOARD_BLUROVERLAY_CLICKED));
    EXPECT_EQ(shell.heardTypes(), QStringList{N::WIZARD_OFFCANVAS_CLOSED});
    Tween::killTweensOf(panel, true);
    if (phone)
        EXPECT_DOUBLE_EQ(panel->y(), 0);
    else
        EXPECT_DOUBLE_EQ(panel->x(), 1180);
    EXPECT_DOUBLE_EQ(panel->rotation(), turn);
    EXPECT_TRUE(panel->isVisible());
}

} // namespace
