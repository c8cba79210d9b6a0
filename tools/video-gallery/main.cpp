/*
 * Boots the app in a window with a generated clip and a demo user's video description, then saves
 * five pictures of the video player and the overview. main() drives the views through bus events
 * and direct calls, and waits on the event loop for a condition or a fixed time before it saves
 * the window. The order of steps matters, because each picture starts from the state the one
 * before it left.
 */
#include "EventLoopWait.h"
#include "HeadlessToolApp.h"
#include "QuorbSubsystems.h"
#include "ShotFile.h"
#include "content/DecisionView.h"
#include "content/HSlider.h"
#include "content/LoadVideoPropertiesCommand.h"
#include "content/VideoModel.h"
#include "content/VideoOverviewView.h"
#include "content/VideoPlayerView.h"
#include "content/VideoSurface.h"
#include "content/ResourcesDataModel.h"
#include "platform/Clock.h"
#include "platform/EventBus.h"
#include "platform/Injector.h"
#include "platform/ListenerScope.h"
#include "platform/MediaModule.h"
#include "platform/StageView.h"
#include "shell/ApplicationContext.h"
#include "shell/ApplicationEvent.h"
#include "shell/NavigationEvent.h"
#include "shell/PackagedFiles.h"
#include "shell/QuorbApplication.h"
#include "shell/VideoClipEvent.h"
#include "shell/ViewController.h"
#include "shell/components/SelectableTintCircle.h"
#include "shell/components/SliderEvent.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <cstdio>
#include <functional>

namespace {

// A 16:9 test picture as long as the old-age pension video.
bool makeClip(const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    QProcess ffmpeg;
    // 4 frames a second over 540 seconds make 2160 frames. With -g 4 a key frame comes at least
    // once a second, so a seek to 52.6 finds one less than a second before it.
    ffmpeg.start("ffmpeg", {"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=640x360:rate=4:duration=540",
                            "-c:v", "libx264", "-preset", "ultrafast", "-g", "4", "-pix_fmt", "yuv420p", path});
    // False as well when ffmpeg cannot be started or needs more than two minutes; the exit code is
    // then not looked at.
    return ffmpeg.waitForFinished(120000) && ffmpeg.exitCode() == 0;
}

// The description with a demo user's values: 67 years, in 2063, fully taxed.
bool loadDescription(VideoModel& model)
{
    const QHash<QString, QString> user = {
        {"@pensionAge@", "67 Jahre und 0 Monaten"}, {"@pensionStartDate@", "01.08.2063"}, {"@taxPart@", "100"},
        {"@kVPVPercentage@", "18.61"}, {"@difLongInsured@", "14.4"}, {"@primaryCare@", "Betriebsrente"},
        {"@optPension1@", "false"}, {"@optPension2@", "true"}, {"@optPension3@", "false"},
        {"@optPension4@", "true"}, {"@subPension1@", "false"}, {"@optPensionGap1@", "false"},
        {"@optPensionGap2@", "true"}, {"@optPensionHandicapped1@", "false"}, {"@optPensionHandicapped2@", "true"},
        {"@optHiBliLawOld@", "false"}, {"@optHiBliLawNew@", "true"}, {"@optHiBliLawNew2@", "false"}};
    QFile file(QDir(PackagedFiles::assetFolder()).filePath("videos.properties"));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The placeholders are replaced in the raw text, before it is parsed, so the values become
    // part of the JSON itself. Text that is no JSON object reaches readVideos as an empty one, and
    // the function returns false.
    const QJsonDocument document = QJsonDocument::fromJson(
        LoadVideoPropertiesCommand::fillPlaceholders(QString::fromUtf8(file.readAll()), user).toUtf8());
    for (const auto& video : LoadVideoPropertiesCommand::readVideos(document.object()))
        model.addVideo(video);
    return document.isObject();
}

} // namespace

int main(int argc, char** argv)
{
    // The clip and whatever the boot stores stay out of the user's own data.
    HeadlessToolApp app(argc, argv, HeadlessToolApp::Storage::Scratch);
    const QSizeF size = argc > 2 ? ShotFile::parseSize(argv[2]) : QuorbApplication::defaultStageSize();
    if (argc < 2 || size.isEmpty()) {
        std::fprintf(stderr, "usage: quorb-video-gallery OUTDIR [WIDTHxHEIGHT]\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // The clip goes where the app keeps its videos, so the path is asked for only after
    // HeadlessToolApp has set up the storage.
    if (!QDir().mkpath(out.path()) || !makeClip(QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                                                    .filePath(ResourcesDataModel::VIDEO_FILE_DIRECTORY + "Altersrente_Main_C.mp4")))
        return 1;
    const QString suffix = QStringLiteral("-%1x%2").arg(size.width()).arg(size.height());

    Clock::instance().startRealTime();
    QuorbApplication quorb(quorbSubsystems(), size);
    bool booted = false;
    ListenerScope listeners;
    EventBus& bus = quorb.context().bus();
    // Listening begins before the first wait, so a boot that ends during it is noticed. The scope
    // is declared after the flag and the app, and so ends before both.
    listeners.listen(bus, ApplicationEvent::BOOT_COMPLETE, [&](const Event&) { booted = true; });
    StageView window(&quorb.appStage());
    window.resize(size.toSize());
    window.show();
    if (!EventLoopWait::until([&] { return booted; }, 15000)) {
        std::fprintf(stderr, "the app did not boot\n");
        return 1;
    }
    Injector& injector = quorb.context().injector();
    if (!loadDescription(injector.get<VideoModel>()))
        return 1;

    using N = NavigationEvent;
    auto& controller = injector.get<ViewController>();
    bus.dispatchEvent(VideoClipEvent(VideoClipEvent::PLAY, VideoModel::VIDEO_OLD_AGE_PENSION));
    bus.dispatchEvent(N::switchTo(N::TARGET_PLAYER, N::REF_PLAYER));
    auto& player = *static_cast<VideoPlayerView*>(controller.viewOf(N::TARGET_PLAYER));
    // The null check on surface() has to come before hasFrame(). Seekable is part of the condition
    // because the next step seeks.
    if (!EventLoopWait::until([&] { return player.isPlaying() && player.surface() && player.surface()->hasFrame()
                               && player.stream()->isSeekable(); }, 15000)) {
        std::fprintf(stderr, "the video did not play\n");
        return 1;
    }
    // Seeks, then lets the video play until `done` holds. After 8 seconds it returns anyway, and
    // the picture shows whatever is on the stage by then.
    const auto seekAndPlayTo = [&](double from, const std::function<bool()>& done) {
        player.seek(from);
        EventLoopWait::until(done, 8000);
    };
    seekAndPlayTo(52.6, [&] { return !player.subtitleText().isEmpty(); });
    player.showControls();
    EventLoopWait::forMs(1200);
    // The first stop's dot, tapped: its tooltip over the progress bar.
    SelectableTintCircle* dot = player.progressSlider().cueDot(0);
    dot->dispatchEvent(SliderEvent(SliderEvent::CUE_POINT_CLICK, dot->value(), true));
    EventLoopWait::forMs(100);
    bool saved = ShotFile::save(window, out, "player-subtitle" + suffix);

    seekAndPlayTo(64.0, [&] { return player.isStopShown(); });
    EventLoopWait::forMs(400);
    // save() stands before `&& saved`, so a picture is still written after an earlier one failed,
    // while the exit code stays 1.
    saved = ShotFile::save(window, out, "player-decision" + suffix) && saved;

    // The decision is answered before the next seek: the following wait asks isStopShown() again
    // and would end at once if this stop still counted as shown.
    player.decisionView().choose(true);
    EventLoopWait::forMs(300);
    seekAndPlayTo(120.6, [&] { return player.isStopShown(); });
    EventLoopWait::forMs(400);
    saved = ShotFile::save(window, out, "player-overlay" + suffix) && saved;

    bus.dispatchEvent(N::switchTo(N::TARGET_VIDEO_OVERVIEW));
    EventLoopWait::forMs(1500);
    saved = ShotFile::save(window, out, "overview-panel" + suffix) && saved;
    // Closing the panel (as a tap beside it does) brings the three boxes.
    bus.dispatchEvent(NavigationEvent(N::DASHBOARD_BLUROVERLAY_CLICKED));
    auto& overview = *static_cast<VideoOverviewView*>(controller.viewOf(N::TARGET_VIDEO_OVERVIEW));
    // A panel that stays open is only reported; the picture is still taken, and the exit code
    // depends on the saving alone.
    if (!EventLoopWait::until([&] { return overview.buttonsVisible(); }, 5000))
        std::fprintf(stderr, "the panel did not close\n");
    EventLoopWait::forMs(1500);
    saved = ShotFile::save(window, out, "overview" + suffix) && saved;
    return saved ? 0 : 1;
}
