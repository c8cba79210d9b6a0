// Frame cost of the dashboard's motion, offscreen: one frame is a 16 ms step
// of the app's clock (tweens and timers) and a full render of the stage into
// a picture the window's size. Counters give the median and the 99th
// percentile per frame in milliseconds of the processor time of all the
// process's threads ("median_ms", "p99_ms"; other work on a shared machine
// does not count; target: p99 under 8.3 ms) and of the wall time a user
// waits for a frame ("wall_median_ms", "wall_p99_ms"), and the process's
// peak resident memory ("peak_resident_mb").
//   carousel: the picture strip sliding on, one slide after another;
//   menu: the main menu sliding in and out over the dimmed, blurred
//         dashboard (the snapshot taken once per opening, as in the app).
#include "BenchMain.h"
#include "FrameTimes.h"
#include "HeadlessToolApp.h"

#include "platform/Clock.h"
#include "platform/DisplayObject.h"
#include "platform/Stage.h"
#include "platform/Tween.h"
#include "shell/APIDataModel.h"
#include "shell/DimensionsUtil.h"
#include "views/DashboardView.h"
#include "views/components/dashboard/ScrollableStage.h"
#include "views/components/menu/MainMenuView.h"

#include <QFile>
#include <QJsonDocument>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

constexpr qint64 FRAME_MS = 16;

void loadBrand(bool phone)
{
    HeadlessToolApp::loadBrand(DimensionsUtil(phone ? 326 : 264, phone));
}

QSizeF sizeOf(bool phone)
{
    return phone ? QSizeF(390, 844) : QSizeF(1180, 820);
}

// The app's layers on a stage: the dashboard, the menu above it.
struct Scene
{
    explicit Scene(bool phone) : image(sizeOf(phone).toSize(), QImage::Format_ARGB32_Premultiplied)
    {
        Clock::instance().reset();
        stage.setStageSize(sizeOf(phone));
        root = new DisplayObject; // owned by the stage
        stage.setRoot(root);
        dashboard = root->addChild(std::make_unique<DashboardView>(stage.stageWidth(), stage.stageHeight(), phone));
        menu = root->addChild(std::make_unique<MainMenuView>(phone));
        dashboard->fadeIn();
        Clock::instance().advance(3000);
    }
    // One frame; answers its cost.
    FrameCost frame()
    {
        const FrameStopwatch stopwatch;
        Clock::instance().advance(FRAME_MS);
        QPainter painter(&image);
        stage.render(&painter);
        painter.end();
        return stopwatch.elapsed();
    }

    Stage stage;
    DisplayObject* root = nullptr;
    DashboardView* dashboard = nullptr;
    MainMenuView* menu = nullptr;
    QImage image;
};

void report(benchmark::State& state, const FrameTimes& frames)
{
    const FrameTimes::Figures figures = frames.figures();
    if (figures.frames == 0)
        return;
    state.counters["median_ms"] = figures.p50;
    state.counters["p99_ms"] = figures.p99;
    state.counters["wall_median_ms"] = figures.wallP50;
    state.counters["wall_p99_ms"] = figures.wallP99;
    state.counters["peak_resident_mb"] = FrameTimes::peakResidentMb();
}

void BM_CarouselSlideFrame(benchmark::State& state)
{
    const bool phone = state.range(0) != 0;
    loadBrand(phone);
    Scene scene(phone);
    ScrollableStage& carousel = *scene.dashboard->carousel();
    FrameTimes frames;
    for (auto _ : state) {
        if (!carousel.moving())
            carousel.next(true);
        frames.add(scene.frame());
    }
    report(state, frames);
}
BENCHMARK(BM_CarouselSlideFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(600);

void BM_MenuSlideOverBlurFrame(benchmark::State& state)
{
    const bool phone = state.range(0) != 0;
    loadBrand(phone);
    APIDataModel api;
    QFile file(QStringLiteral(QUORB_SOURCE_ASSET_DIR "/velmora/menu.json"));
    file.open(QIODevice::ReadOnly);
    api.setMenu(QJsonDocument::fromJson(file.readAll()).object());
    Scene scene(phone);
    scene.menu->init(api);
    scene.dashboard->setMenuTransitionDistance(scene.menu->menuWidth());
    // Phones slide in no time; the tablet's 0.3 s slide is the motion measured
    // on both, so that every frame moves.
    const qint64 slide = qint64(MainMenuView::TABLET_SLIDE_SECONDS * 1000);
    bool open = false;
    FrameTimes frames;
    for (auto _ : state) {
        if (!Tween::isTweening(scene.menu)) {
            open = !open;
            if (open)
                scene.dashboard->darkenAndBlur();
            else
                scene.dashboard->unblur();
            Tween::to(scene.menu, slide, {{QStringLiteral("x"), open ? 0.0 : -scene.menu->menuWidth()}});
        }
        frames.add(scene.frame());
    }
    report(state, frames);
}
BENCHMARK(BM_MenuSlideOverBlurFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(600);

} // namespace

int main(int argc, char** argv)
{
    return BenchMain::run(argc, argv, BenchMain::Brand::Unloaded);
}
