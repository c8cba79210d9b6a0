// Plays generated clips through the real media pipeline, offscreen and
// without sound. The clips are made here with ffmpeg: a moving test picture
// as long as the packaged description's videos, tiny and with close key
// frames, so that seeks land where asked.
#include "shell/ShellHarness.h"

#include "content/DecisionView.h"
#include "content/HSlider.h"
#include "content/LoadVideoPropertiesCommand.h"
#include "content/OverlayView.h"
#include "content/SyncCommandConfig.h"
#include "content/TestClips.h"
#include "content/VideoModel.h"
#include "content/VideoPlayerView.h"
#include "content/VideoSurface.h"
#include "content/VideosResourcesDataModel.h"
#include "platform/MediaModule.h"
#include "shell/ApplicationMessageEvent.h"
#include "shell/NavigationEvent.h"
#include "shell/PackagedFiles.h"
#include "shell/VideoClipEvent.h"
#include "shell/ViewController.h"
#include "shell/components/SliderEvent.h"
#include "views/DashboardView.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>
#include <gtest/gtest.h>

#include <functional>

namespace {

using N = NavigationEvent;

using TestClips::makeClip;
using TestClips::videoFolder;

// A user aged 30, whose values the packaged description takes in.
QHash<QString, QString> userAged30()
{
    return {{"@pensionAge@", "67 Jahre und 0 Monaten"}, {"@pensionStartDate@", "01.08.2063"}, {"@taxPart@", "100"},
            {"@optPension1@", "false"}, {"@optPension2@", "true"}, {"@optPension3@", "false"},
            {"@optPension4@", "true"}, {"@subPension1@", "false"}, {"@optPensionGap1@", "false"},
            {"@optPensionGap2@", "true"}, {"@kVPVPercentage@", "18.61"}, {"@difLongInsured@", "14.4"},
            {"@optPensionHandicapped1@", "false"}, {"@optPensionHandicapped2@", "true"},
            {"@optHiBliLawOld@", "false"}, {"@optHiBliLawNew@", "true"}, {"@optHiBliLawNew2@", "false"}};
}

class VideoPlayback : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(makeClip("Altersrente_Main_C.mp4", 540));
        ASSERT_TRUE(makeClip("Versorgungsluecke_Main_C.mp4", 100));
        QFile file(QDir(PackagedFiles::assetFolder()).filePath("videos.properties"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = LoadVideoPropertiesCommand::fillPlaceholders(QString::fromUtf8(file.readAll()), userAged30());
        const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
        ASSERT_TRUE(document.isObject());
        for (const auto& video : LoadVideoPropertiesCommand::readVideos(document.object()))
            shell.get<VideoModel>().addVideo(video);
        shell.get<VideoModel>().setNextId(VideoClipEvent::NO_VIDEO);
        alerts.listen(shell.bus(), ApplicationMessageEvent::SHOW_ALERT, [this](const Event&) { ++alertCount; });
        shell.startScreensAfterBoot();
    }

    ViewController& controller() { return shell.get<ViewController>(); }
    VideoPlayerView& player() { return *static_cast<VideoPlayerView*>(controller().viewOf(N::TARGET_PLAYER)); }

    void start(int video)
    {
        shell.send(VideoClipEvent(VideoClipEvent::PLAY, video));
        shell.send(N::switchTo(N::TARGET_PLAYER, N::REF_PERSONAL_CONSULTATION));
    }

    // Real time for the pipeline, one frame of the app's clock per turn.
    bool runUntil(const std::function<bool()>& done, int timeoutMs = 8000)
    {
        QElapsedTimer timer;
        timer.start();
        while (!done()) {
            if (timer.elapsed() > timeoutMs)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            Clock::instance().advanceFrames(1);
            QThread::msleep(5);
        }
        return true;
    }

    bool near(double time) { return std::abs(player().position() - time) < 0.6; }

    // A seek that the pipeline dropped while it was still settling is asked again.
    void seekTo(double time)
    {
        for (int attempt = 0; attempt < 5 && !near(time); ++attempt) {
            player().seek(time);
            runUntil([&] { return near(time); }, 1500);
        }
        ASSERT_TRUE(near(time)) << "at " << player().position() << " instead of " << time;
    }

    bool playing()
    {
        return player().isPlaying() && player().stream()->isSeekable() && player().surface()->hasFrame();
    }

    TestClips::OwnStorage storage;
    ShellHarness shell{QSizeF(1180, 820)};
    ListenerScope alerts;
    int alertCount = 0;
};

TEST_F(VideoPlayback, ConsultationVideoShowsItsContentStopsAndSkipsAtTheirTimes)
{
    start(VideoModel::VIDEO_OLD_AGE_PENSION);
    ASSERT_TRUE(runUntil([&] { return playing(); })) << "no picture";
    EXPECT_NEAR(player().duration(), 540, 1);

    // Subtitles at their time codes, with the user's own values.
    seekTo(17.6);
    ASSERT_TRUE(runUntil([&] { return player().subtitleText().contains("Regelaltersgrenze"); }))
;
    EXPECT_EQ(player().subtitleText(), "Ihre Regelaltersgrenze liegt bei 67 Jahre und 0 Monaten.");
    seekTo(52.6);
    ASSERT_TRUE(runUntil([&] { return player().subtitleText() == "Sie können auch früher in Rente gehen."; }));

    // The decision at 64.5 s stops playback; the right box jumps to 207 s,
    // past the overlay at 121 s.
    seekTo(64.0);
    ASSERT_TRUE(runUntil([&] { return player().isStopShown(); }));
    EXPECT_EQ(player().decisionView().decision().timecode, 64.5);
    EXPECT_NEAR(player().progressSlider().value(), 64.5, 1e-9);
    player().decisionView().choose(false);
    ASSERT_TRUE(runUntil([&] { return player().progressSlider().value() > 207.2; }));
    EXPECT_LT(player().position(), 208.5);
    EXPECT_FALSE(player().isStopShown());

    // Back before it: the decision stops again; the left box goes on at 65 s
    // and the overlay stops playback at 121 s with the user's values.
    seekTo(63.8);
    ASSERT_TRUE(runUntil([&] { return player().isStopShown(); }));
    player().decisionView().choose(true);
    ASSERT_TRUE(runUntil([&] { return near(65.0) && player().isPlaying(); }));
    seekTo(120.5);
    ASSERT_TRUE(runUntil([&] { return player().isStopShown(); }));
    EXPECT_EQ(player().overlayView().overlay().text01, "Ihre Regelaltersgrenze: 67 Jahre und 0 Monaten");
    EXPECT_EQ(player().overlayView().overlay().text03, "Steuerpflichtiger Anteil: 100 %");
    player().overlayView().close();
    ASSERT_TRUE(runUntil([&] { return player().isPlaying() && player().position() > 121.0; }));

    // The disabled segment from 223.9 s is skipped to 245.9 s, inside the
    // enabled one from 245.0 s, which plays on.
    seekTo(223.5);
    ASSERT_TRUE(runUntil([&] { return player().position() >= 245.5; }));
    EXPECT_LT(player().position(), 247.5);
    ASSERT_TRUE(runUntil([&] { return player().position() >= 246.5; }));
    EXPECT_LT(player().position(), 249.0);

    // A drag of the slider to 300 s; released, playback stops at 311 s.
    HSlider& slider = player().progressSlider();
    slider.dispatchEvent(SliderEvent(SliderEvent::GRAB_START));
    slider.setValue(300);
    slider.dispatchEvent(SliderEvent(SliderEvent::SLIDED));
    slider.dispatchEvent(SliderEvent(SliderEvent::GRAB_END));
    ASSERT_TRUE(runUntil([&] { return player().isStopShown(); }, 20000));
    EXPECT_EQ(player().decisionView().decision().timecode, 311.0);
    EXPECT_EQ(alertCount, 0);
}

TEST_F(VideoPlayback, TheEndOfTheFirstTwoVideosLeadsToTheWizard)
{
    start(VideoModel::VIDEO_OLD_AGE_PENSION);
    ASSERT_TRUE(runUntil([&] { return playing(); }));
    seekTo(538.5);
    ASSERT_TRUE(runUntil([&] { return QFileInfo(player().requestedPath()).fileName() == "Versorgungsluecke_Main_C.mp4"; }))
;
    ASSERT_TRUE(runUntil([&] { return playing(); }));
    seekTo(98.5);
    ASSERT_TRUE(runUntil([&] { return controller().currentView() == qint32(N::TARGET_WIZARD); }));
    EXPECT_EQ(alertCount, 0);
}

TEST_F(VideoPlayback, ATruncatedFileEndsWithAnAlertOnTheDashboard)
{
    const QString folder = videoFolder();
    QFile whole(QDir(folder).filePath("Versorgungsluecke_Main_C.mp4"));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    QFile cut(QDir(folder).filePath("Invaliditaetsrente_Main_C.mp4"));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    cut.write(whole.read(whole.size() / 3));
    cut.close();
    // The video package as a finished run left it.
    SyncCommandConfig::configure(shell.context().commandMap());
    auto& videos = shell.get<VideosResourcesDataModel>();
    videos.setAlreadyLoadedIDs({"v2", "v3"});
    videos.setLocalJsonVersion("1");
    videos.takeStoredFileCheck({});
    videos.storeAssetJSON(R"({"version":"1","size":0,"assets":[
        {"id":"v2","filename":"Versorgungsluecke_Main_C.mp4"},{"id":"v3","filename":"Invaliditaetsrente_Main_C.mp4"}]})");
    videos.createDeltaIDs();
    ASSERT_TRUE(videos.assetsComplete());

    start(VideoModel::VIDEO_DISABILITY_PENSION);
    // The pipeline either reports the damage or never finishes loading.
    ASSERT_TRUE(runUntil([&] { return controller().currentView() == qint32(N::TARGET_DASHBOARD); }, 30000));
    EXPECT_EQ(alertCount, 1);
    // The dashboard offers the videos' download again, which loads that file.
    ASSERT_TRUE(runUntil([&] {
        return static_cast<DashboardView*>(controller().viewOf(N::TARGET_DASHBOARD))->videosLocked();
    }));
    EXPECT_FALSE(videos.assetsComplete());
    EXPECT_EQ(videos.toBeLoadedIDs(), QStringList{"v3"});
    EXPECT_EQ(videos.alreadyLoadedIDs(), QStringList{"v2"});
}

} // namespace
