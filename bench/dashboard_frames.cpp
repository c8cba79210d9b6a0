// Frame cost of the dashboard's motion, offscreen: one frame is a 16 ms step
// of the app's clock (tweens and timers) and a full render of the stage into
// a picture the window's size. Counters give the median and the 99th
// percentile per frame in milliseconds of the thread's processor time, so
// that other work on a shared machine does not count (target: p99 under
// 8.3 ms).
//   carousel: the picture strip sliding on, one slide after another;
//   menu: the main menu sliding in and out over the dimmed, blurred
//         dashboard (the snapshot taken once per opening, as in the app).
#include "platform/Clock.h"
#include "platform/DisplayObject.h"
#include "platform/Stage.h"
#include "platform/Tween.h"
#include "shell/APIDataModel.h"
#include "shell/DimensionsUtil.h"
#include "shell/whitelabel/WhiteLabelContext.h"
#include "views/DashboardView.h"
#include "views/components/dashboard/ScrollableStage.h"
#include "views/components/menu/MainMenuView.h"

#include <QApplication>
#include <QFile>
#include <QJsonDocument>
#include <QPainter>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <ctime>
#include <vector>

namespace {

constexpr qint64 FRAME_MS = 16;

double threadMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

void loadBrand(bool phone)
{
    DimensionsUtil::replaceInstance(DimensionsUtil(phone ? 326 : 264, phone));
    WhiteLabelContext::dispose();
    WhiteLabelContext& context = WhiteLabelContext::instance();
    context.setAssetRoot(QStringLiteral(QUORB_SOURCE_ASSET_DIR));
    context.loadNow();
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
    // One frame; answers its cost in milliseconds.
    double frame()
    {
        const double start = threadMilliseconds();
        Clock::instance().advance(FRAME_MS);
        QPainter painter(&image);
        stage.render(&painter);
        painter.end();
        return threadMilliseconds() - start;
    }

    Stage stage;
    DisplayObject* root = nullptr;
    DashboardView* dashboard = nullptr;
    MainMenuView* menu = nullptr;
    QImage image;
};

void report(benchmark::State& state, std::vector<double>& frames)
{
    std::sort(frames.begin(), frames.end());
    if (frames.empty())
        return;
    state.counters["median_ms"] = frames[frames.size() / 2];
    state.counters["p99_ms"] = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
}

void BM_CarouselSlideFrame(benchmark::State& state)
{
    const bool phone = state.range(0) != 0;
    loadBrand(phone);
    Scene scene(phone);
    ScrollableStage& carousel = *scene.dashboard->carousel();
    std::vector<double> frames;
    for (auto _ : state) {
        if (!carousel.moving())
            carousel.next(true);
        frames.push_back(scene.frame());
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
    std::vector<double> frames;
    for (auto _ : state) {
        if (!Tween::isTweening(scene.menu)) {
            open = !open;
            if (open)
                scene.dashboard->darkenAndBlur();
            else
                scene.dashboard->unblur();
            Tween::to(scene.menu, slide, {{QStringLiteral("x"), open ? 0.0 : -scene.menu->menuWidth()}});
        }
        frames.push_back(scene.frame());
    }
    report(state, frames);
}
BENCHMARK(BM_MenuSlideOverBlurFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(600);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    WhiteLabelContext::dispose();
    return 0;
}
