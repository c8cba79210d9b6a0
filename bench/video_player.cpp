// The video player while a video plays, offscreen and without sound:
// - BM_PlayerFrame: the cost of one drawn frame of the whole stage (the
//   picture, the controls layer sliding in and out, the progress slider),
//   with its p99 over all frames as a counter (target: under 8.3 ms);
// - BM_PlayToFirstFrame: from the play request to the first decoded picture.
// The clip is a 16:9 test picture made with ffmpeg in a scratch folder.
#include "EventLoopWait.h"
#include "HeadlessToolApp.h"
#include "QuorbSubsystems.h"
#include "content/VideoModel.h"
#include "content/VideoPlayerView.h"
#include "content/VideoSurface.h"
#include "content/ResourcesDataModel.h"
#include "platform/Clock.h"
#include "platform/EventBus.h"
#include "platform/Injector.h"
#include "platform/ListenerScope.h"
#include "platform/StageView.h"
#include "shell/ApplicationContext.h"
#include "shell/ApplicationEvent.h"
#include "shell/NavigationEvent.h"
#include "shell/QuorbApplication.h"
#include "shell/VideoClipEvent.h"
#include "shell/ViewController.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

namespace {

using N = NavigationEvent;

// The application both benchmarks share, with the test clip on disk and registered as a video. Its
// constructor runs a child process and the event loop, so the Qt application object must exist
// first.
struct App
{
    App()
    {
        const QString path = QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                                 .filePath(ResourcesDataModel::VIDEO_FILE_DIRECTORY + "Altersrente_Main_C.mp4");
        QDir().mkpath(QFileInfo(path).path());
        QProcess ffmpeg;
        ffmpeg.start("ffmpeg", {"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=1280x720:rate=25:duration=120",
                                "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", path});
        // The default wait of 30 seconds may be too short for encoding 120 s of video at 25
        // pictures a second, 3000 in all.
        ffmpeg.waitForFinished(120000);
        Clock::instance().startRealTime();
        quorb = std::make_unique<QuorbApplication>(quorbSubsystems(), QSizeF(1180, 820));
        // Declared ahead of the listener scope, so the flag the listener writes to by reference
        // outlives the scope.
        bool booted = false;
        ListenerScope listeners;
        listeners.listen(quorb->context().bus(), ApplicationEvent::BOOT_COMPLETE, [&](const Event&) { booted = true; });
        EventLoopWait::until([&] { return booted; }, 15000);
        VideoDataModel video;
        // The same id that showPlayer() sends with its play request, which is how the request and
        // this entry belong together.
        video.id = VideoModel::VIDEO_OLD_AGE_PENSION;
        video.fileName = QFileInfo(path).fileName();
        injector().get<VideoModel>().addVideo(video);
    }
    Injector& injector() { return quorb->context().injector(); }
    // The cast is unchecked: the view registered for TARGET_PLAYER has to be a VideoPlayerView.
    VideoPlayerView& player()
    {
        return *static_cast<VideoPlayerView*>(injector().get<ViewController>().viewOf(N::TARGET_PLAYER));
    }
    void showPlayer()
    {
        EventBus& bus = quorb->context().bus();
        bus.dispatchEvent(VideoClipEvent(VideoClipEvent::PLAY, VideoModel::VIDEO_OLD_AGE_PENSION));
        bus.dispatchEvent(N::switchTo(N::TARGET_PLAYER, N::REF_PLAYER));
    }
    // Polled while the player starts, so a surface that is still null counts as no picture yet.
    bool hasPicture() { return player().surface() && player().surface()->hasFrame(); }

    std::unique_ptr<QuorbApplication> quorb;
};

// Built on the first call, which both benchmarks make ahead of their loops, so encoding the clip
// and booting stay out of the measured times.
App& app()
{
    static App instance;
    return instance;
}

void BM_PlayerFrame(benchmark::State& state)
{
    App& a = app();
    a.showPlayer();
    // Frames are measured only once a decoded picture is there; otherwise the first ones would
    // time an empty player.
    if (!EventLoopWait::until([&] { return a.hasPicture(); }, 10000)) {
        state.SkipWithError("the video did not play");
        return;
    }
    QGraphicsScene& scene = *a.player().scene();
    // render() without rectangles fits the whole scene rectangle into the whole image, so an image
    // of the scene's size keeps scaling out of the cost.
    QImage target(scene.sceneRect().size().toSize(), QImage::Format_ARGB32_Premultiplied);
    std::vector<double> frames;
    // Counts frames for the toggle below: of 600 frames, ten switch the controls, at 0, 60 and so
    // on up to 540.
    int frame = 0;
    for (auto _ : state) {
        // The controls slide in and out once a second.
        if (frame++ % 60 == 0)
            a.player().controlsShown() ? a.player().hideControls() : a.player().showControls();
        // Taken after the toggle, so the call itself is not timed, but the events it leaves behind
        // are.
        const auto start = std::chrono::steady_clock::now();
        // Runs the events that are due inside the timed span, so event-driven work between two
        // pictures counts towards the frame as well as the drawing.
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QPainter painter(&target);
        scene.render(&painter);
        painter.end();
        const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
        frames.push_back(spent.count());
        // Manual time is given in seconds while spent is in milliseconds: 8 ms becomes 0.008.
        state.SetIterationTime(spent.count() / 1000);
    }
    std::sort(frames.begin(), frames.end());
    // For 600 sorted frames the index is 600 * 99 / 100 = 594, so five frames are slower or equal;
    // the min guards the upper end.
    if (!frames.empty())
        state.counters["p99_ms"] = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
    // Leaves the player, so the next benchmark on the shared application starts its play request
    // from the dashboard.
    a.quorb->context().bus().dispatchEvent(N::switchTo(N::TARGET_DASHBOARD));
}
// The fixed count gives the p99 the same number of frames on a fast and a slow machine.
BENCHMARK(BM_PlayerFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(600);

void BM_PlayToFirstFrame(benchmark::State& state)
{
    App& a = app();
    for (auto _ : state) {
        // Starts ahead of showPlayer(), so the work done while its two events are dispatched
        // counts too.
        const auto start = std::chrono::steady_clock::now();
        a.showPlayer();
        if (!EventLoopWait::until([&] { return a.hasPicture(); }, 10000)) {
            state.SkipWithError("the video did not play");
            return;
        }
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        // This duration is already in seconds, so it goes in without the division used for the
        // frames.
        state.SetIterationTime(spent.count());
        a.quorb->context().bus().dispatchEvent(N::switchTo(N::TARGET_DASHBOARD));
        // The condition never holds, so the event loop gets its 50 ms to work off the switch
        // before the next round. The time was taken earlier and does not include this pause.
        EventLoopWait::until([] { return false; }, 50);
    }
}
BENCHMARK(BM_PlayToFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

} // namespace

int main(int argc, char** argv)
{
    HeadlessToolApp qt(argc, argv, HeadlessToolApp::Storage::Scratch);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
