// Frame cost and memory of a whole run of the future planner on the "hi"
// package at the tablet's stage size (1180 x 820), offscreen: the stages
// from the pre-intro to the timelapse's end, passed by taps on the wizard's
// stage as a user does (the warning confirmed, a tap to move on, the centre
// scene picked on every selection stage). One frame is a 16 ms step of the
// app's clock and a full raster render of the wizard's stage.
// Counters: the median and 99th percentile per frame in milliseconds of the
// thread's processor time (target: p99 at most 8.3 ms), the frames run and
// the process's peak resident memory in MB over the run (target: at most
// 250 MB).
#include "HeadlessToolApp.h"
#include "WizardSceneRun.h"

#include "platform/Clock.h"
#include "platform/ListenerScope.h"
#include "platform/GpuRenderer.h"
#include "shell/components/PointerDriver.h"
#include "wizard/Scaler.h"
#include "wizard/WizardMainViewGpu.h"
#include "wizard/WizardMainViewGpuEvent.h"
#include "wizard/gui/ButtonExtd.h"
#include "wizard/gui/GUI.h"
#include "wizard/gui/PopupAlert.h"
#include "wizard/gui/kit/KitButton.h"
#include "wizard/stageComponents/Human.h"
#include "wizard/stageManager/Stage.h"
#include "wizard/stageManager/StageAI.h"
#include "wizard/stageManager/StageManager.h"
#include "wizard/stageViews/StageView_01_PreIntro.h"
#include "wizard/stageViews/StageView_Base.h"

#include <QPainter>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <ctime>
#include <sys/resource.h>
#include <vector>

namespace {

constexpr qint64 FRAME_MS = 16;
constexpr int MAX_FRAMES = 20000; // some five minutes of the wizard's time

double threadMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double peakResidentMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

// The user's part: a tap whenever the running stage waits for one.
class Player
{
public:
    explicit Player(GpuRenderer& renderer) : _renderer(renderer) {}

    void act()
    {
        IStageView* scene = current();
        if (!scene)
            return;
        if (auto* preIntro = dynamic_cast<StageView_01_PreIntro*>(scene)) {
            PopupAlert* popup = preIntro->dataOverrideWarningPopup();
            if (preIntro != _confirmed && popup && popup->isVisible() && !popup->slide().isSliding()) {
                _confirmed = preIntro;
                tap(*popup->okButton());
            } else if (preIntro != _moved && preIntro->waitsForUserInteraction()) {
                _moved = preIntro;
                PointerDriver(_renderer.stage()).click(QPointF(Scaler::centerX(), Scaler::centerY()));
            }
            return;
        }
        auto* selection = dynamic_cast<StageView_Base*>(scene);
        GUI* gui = StageAI::exists() ? StageAI::getInstance().gui() : nullptr;
        if (selection && selection != _picked && selection->stageIsInInteractionMode() && gui
            && gui->selectButton()->isVisible() && !gui->selectButton()->slide().isSliding()
            && StageAI::getInstance().human()->upperBodyAnimState() == QLatin1String("idle")) {
            _picked = selection;
            tap(*gui->selectButton());
        }
    }

private:
    static IStageView* current()
    {
        if (!StageManager::exists() || !StageManager::getInstance().currentStage())
            return nullptr;
        return StageManager::getInstance().currentStage()->stageView();
    }
    void tap(const DisplayObject& object)
    {
        PointerDriver(_renderer.stage()).click(object.mapRectToScene(object.contentBounds()).center());
    }

    GpuRenderer& _renderer;
    QPointer<QObject> _confirmed, _moved, _picked;
};

void BM_WizardRunFrame(benchmark::State& state)
{
    const QSizeF size(1180, 820);
    std::vector<double> frames;
    for (auto _ : state) {
        WizardSceneRun wizard(QStringLiteral("hi"), size);
        wizard.start(StageTransitionDAO::ST01_PREINTRO);
        GpuRenderer& renderer = wizard.renderer();
        bool finished = false;
        ListenerScope listeners;
        listeners.listen(wizard.root(), WizardMainViewGpuEvent::EXIT_ON_WIZARD_FINISHED, [&](const Event&) { finished = true; });
        Player player(renderer);
        QImage image(size.toSize(), QImage::Format_ARGB32_Premultiplied);
        for (int i = 0; i < MAX_FRAMES && !finished; ++i) {
            player.act();
            const double start = threadMilliseconds();
            Clock::instance().advance(FRAME_MS);
            QPainter painter(&image);
            renderer.stage().render(&painter);
            painter.end();
            frames.push_back(threadMilliseconds() - start);
        }
        if (!finished)
            state.SkipWithError("the wizard did not reach its end");
    }
    std::sort(frames.begin(), frames.end());
    if (!frames.empty()) {
        state.counters["frames"] = double(frames.size());
        state.counters["median_ms"] = frames[frames.size() / 2];
        state.counters["p99_ms"] = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
    }
    state.counters["peak_rss_mb"] = peakResidentMegabytes();
}
BENCHMARK(BM_WizardRunFrame)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    HeadlessToolApp app(argc, argv, HeadlessToolApp::Storage::Scratch);
    WizardSceneRun::prepare(QStringLiteral(QUORB_WIZARD_PACKAGE_DIR));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
