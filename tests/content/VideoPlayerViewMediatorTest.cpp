/*
 * Drives the player and the video overview through application events on a booted shell and checks
 * where they lead. A PLAY event names the video, and the switch to the player starts it and
 * carries the referral, which decides together with the video where its end leads. The end is
 * announced by hand, so no clip has to play through. Other tests cover the delayed conversion
 * panel of the overview and the clearing of models and player when a login session ends.
 */
#include "shell/ShellHarness.h"

#include "calculator/conversion/OffCanvasConversionLayerView.h"
#include "content/ContentRegistration.h"
#include "content/DecisionView.h"
#include "content/HSlider.h"
#include "content/ReplacementMapModel.h"
#include "content/TestClips.h"
#include "content/VideoModel.h"
#include "content/VideoOverviewViewMediator.h"
#include "content/VideoPlayerView.h"
#include "content/VideoPlayerViewController.h"
#include "shell/ApplicationEvent.h"
#include "shell/SecurityEvent.h"
#include "shell/NavigationEvent.h"
#include "shell/VideoClipEvent.h"
#include "shell/ViewController.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

using N = NavigationEvent;

class ConsultationRoad : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestClips::addPlainRecords(shell.get<VideoModel>());
        shell.startScreensAfterBoot();
    }
    // Compares by file name only, since the folder depends on where the tests run.
    QString playingFile() { return QFileInfo(player().requestedPath()).fileName(); }
    ViewController& controller() { return shell.get<ViewController>(); }
    VideoPlayerView& player() { return *static_cast<VideoPlayerView*>(controller().viewOf(N::TARGET_PLAYER)); }
    // Goes by way of the dashboard, so that the player is left and entered anew even if the last
    // case ended on it. PLAY comes before the switch because the player takes up the named video
    // when it is shown.
    void play(int video, const QString& referral)
    {
        shell.send(N::switchTo(N::TARGET_DASHBOARD));
        shell.send(VideoClipEvent(VideoClipEvent::PLAY, video));
        shell.send(N::switchTo(N::TARGET_PLAYER, referral));
    }

    ShellHarness shell{QSizeF(1180, 820)};
};

TEST_F(ConsultationRoad, PlayerStartsTheNamedVideoAndStopsWhenLeft)
{
    play(VideoModel::VIDEO_SURVIVORS_PENSION, N::REF_PLAYER);
    EXPECT_EQ(playingFile(), "video3.mp4");
    // The named video is used up by the start, so showing the player again would not find it still
    // waiting.
    EXPECT_EQ(shell.get<VideoModel>().nextId(), VideoClipEvent::NO_VIDEO);
    ASSERT_NE(player().stream(), nullptr);
    shell.send(N::switchTo(N::TARGET_DASHBOARD));
    EXPECT_EQ(player().stream(), nullptr);
}

TEST_F(ConsultationRoad, EndOfAVideoLeadsOnByReferralAndVideo)
{
    // The same video can lead to different places: the pension gap goes on to the wizard in a
    // personal consultation but back to the dashboard when the wizard referred to it. A nextVideo
    // of -1 means that no other video follows.
    const struct
    {
        QString referral;
        int video;
        quint32 next;
        int nextVideo;
    } cases[] = {
        {N::REF_PERSONAL_CONSULTATION, VideoModel::VIDEO_OLD_AGE_PENSION, N::TARGET_PLAYER, VideoModel::VIDEO_PENSION_GAP},
        {N::REF_PERSONAL_CONSULTATION, VideoModel::VIDEO_PENSION_GAP, N::TARGET_WIZARD, -1},
        {N::REF_PERSONAL_CONSULTATION, VideoModel::VIDEO_DEFERRED_COMPENSATION, N::TARGET_VIDEO_OVERVIEW, -1},
        {N::REF_PERSONAL_CONSULTATION, VideoModel::VIDEO_DISABILITY_PENSION, N::TARGET_DASHBOARD, -1},
        {N::REF_PLAYER, VideoModel::VIDEO_OLD_AGE_PENSION, N::TARGET_DASHBOARD, -1},
        {N::REF_WIZARD, VideoModel::VIDEO_PENSION_GAP, N::TARGET_DASHBOARD, -1},
    };
    for (const auto& c : cases) {
        play(c.video, c.referral);
        player().dispatchEvent(Event(VideoPlayerView::VIDEO_COMPLETE, true));
        EXPECT_EQ(controller().currentView(), qint32(c.next)) << c.referral.toStdString() << " " << c.video;
        if (c.nextVideo >= 0) {
            EXPECT_EQ(playingFile(), QStringLiteral("video%1.mp4").arg(c.nextVideo));
        }
    }
}

TEST_F(ConsultationRoad, OverviewBringsTheConversionPanelHalfASecondAfterItIsShown)
{
    auto* panel = controller().viewOf(N::TARGET_CONVERSION_CALCULATOR_OVERLAY);
    shell.send(N::switchTo(N::TARGET_VIDEO_OVERVIEW));
    // Stops one millisecond before the delay ends, so the next advance shows the exact moment at
    // which the panel appears.
    Clock::instance().advance(VideoOverviewViewMediator::PANEL_DELAY_MS - 1);
    EXPECT_FALSE(panel->isVisible());
    Clock::instance().advance(1);
    EXPECT_TRUE(panel->isVisible());
    // The panel lies over the overview and does not replace it as the current view.
    EXPECT_EQ(controller().currentView(), qint32(N::TARGET_VIDEO_OVERVIEW));
}

TEST_F(ConsultationRoad, OverviewLeftEarlyBringsNoPanel)
{
    shell.send(N::switchTo(N::TARGET_VIDEO_OVERVIEW));
    shell.send(N::switchTo(N::TARGET_DASHBOARD));
    // Far longer than the panel's delay, so a timer still pending after the overview was left
    // would have fired by now.
    Clock::instance().advance(5000);
    EXPECT_FALSE(controller().viewOf(N::TARGET_CONVERSION_CALCULATOR_OVERLAY)->isVisible());
}

// Both ends of a login session: a logout and a password change, which sends
// no logout response.
TEST_F(ConsultationRoad, TheEndOfALoginSessionForgetsTheVideosAndThePlayersContent)
{
    contentRegistration().commands(shell.context().commandMap());
    // Each pass fills the models and the player again, so the second event also has something to
    // clear.
    for (const QString& end : {SecurityEvent::LOGOUT_RESPONSE, SecurityEvent::CHANGE_PASSWORD_SUCCESS_RESPONSE}) {
        VideoDataModel video;
        video.id = VideoModel::VIDEO_OLD_AGE_PENSION;
        video.fileName = QStringLiteral("video0.mp4");
        DecisionModel decision;
        decision.timecode = 64.5;
        decision.description = QStringLiteral("Mit 67 Jahre und 0 Monaten in Rente?");
        video.decisions = {decision};
        shell.get<VideoModel>().addVideo(video);
        shell.get<ReplacementMapModel>().setValue(QStringLiteral("@pensionAge@"), QStringLiteral("67 Jahre"));
        play(VideoModel::VIDEO_OLD_AGE_PENSION, N::REF_PLAYER);
        // Makes sure that the decision has reached the slider as a dot; without it the count of 0
        // further down would prove nothing.
        ASSERT_EQ(player().progressSlider().cuePointCount(), 1);
        shell.send(SecurityEvent(end));
        shell.send(N::switchTo(N::TARGET_LOGIN));
        EXPECT_TRUE(shell.get<VideoModel>().videos().isEmpty()) << end.toStdString();
        EXPECT_TRUE(shell.get<ReplacementMapModel>().map().isEmpty()) << end.toStdString();
        EXPECT_EQ(player().progressSlider().cuePointCount(), 0) << end.toStdString();
        EXPECT_TRUE(player().decisionView().decision().description.isEmpty()) << end.toStdString();
        EXPECT_FALSE(player().decisionView().isVisible());
    }
}

} // namespace
