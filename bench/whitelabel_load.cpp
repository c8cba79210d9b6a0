// Loading the packaged brand folder (all seven kinds, main and portrait set)
// and the cost of single lookups once it has loaded.
#include "shell/DimensionsUtil.h"
#include "shell/whitelabel/R.h"
#include "shell/whitelabel/WhiteLabelContext.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <deque>
#include <functional>
#include <stdexcept>

namespace {
// A fresh context over the brand folder, loaded with its file reads run
// back to back instead of through the event loop.
void loadBrand(double dpi)
{
    DimensionsUtil::replaceInstance(DimensionsUtil(dpi, true));
    WhiteLabelContext::dispose();
    WhiteLabelContext& context = WhiteLabelContext::instance();
    context.setAssetRoot(QStringLiteral(QUORB_SOURCE_ASSET_DIR));
    context.loadNow();
}

void BM_LoadBrandFolder(benchmark::State& state)
{
    for (auto _ : state)
        loadBrand(double(state.range(0)));
    WhiteLabelContext::dispose();
}
// 160 dpi finds every icon in its own folder; 132 (a desktop) searches further.
BENCHMARK(BM_LoadBrandFolder)->Arg(160)->Arg(132)->Arg(480)->Unit(benchmark::kMillisecond);

void BM_LookupColor(benchmark::State& state)
{
    loadBrand(160);
    const WhiteLabelContext& context = WhiteLabelContext::instance();
    for (auto _ : state)
        benchmark::DoNotOptimize(context.getColor(R::colors.calcSelectColor));
    WhiteLabelContext::dispose();
}
BENCHMARK(BM_LookupColor);

void BM_LookupStyle(benchmark::State& state)
{
    loadBrand(160);
    const WhiteLabelContext& context = WhiteLabelContext::instance();
    for (auto _ : state)
        benchmark::DoNotOptimize(context.getStyle(R::styles.overlayBoxMultilineStyle));
    WhiteLabelContext::dispose();
}
BENCHMARK(BM_LookupStyle);

// A bitmap lookup makes only a display object over the shared pixels.
void BM_LookupBitmap(benchmark::State& state)
{
    loadBrand(160);
    const WhiteLabelContext& context = WhiteLabelContext::instance();
    for (auto _ : state)
        benchmark::DoNotOptimize(context.getDrawable(R::drawables.dashboardBackgroundStage01));
    WhiteLabelContext::dispose();
}
BENCHMARK(BM_LookupBitmap);
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
