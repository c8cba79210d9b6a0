// Loading the packaged brand folder (all seven kinds, main and portrait set)
// and the cost of single lookups once it has loaded.
#include "BenchMain.h"
#include "HeadlessToolApp.h"

#include "shell/DimensionsUtil.h"
#include "shell/whitelabel/R.h"
#include "shell/whitelabel/WhiteLabelContext.h"

#include <benchmark/benchmark.h>

namespace {
// A fresh context over the brand folder on a phone of this density, loaded
// with its file reads run back to back instead of through the event loop.
void loadBrand(double dpi)
{
    HeadlessToolApp::loadBrand(DimensionsUtil(dpi, true));
}

void BM_LoadBrandFolder(benchmark::State& state)
{
    for (auto _ : state)
        loadBrand(double(state.range(0)));
    WhiteLabelContext::dispose();
}
// 160 dpi finds every icon in its own folder; 132 (a desktop) searches further.
BENCHMARK(BM_LoadBrandFolder)->Arg(160)->Arg(132)->Arg(480)->Unit(benchmark::kMillisecond);

// Runs `lookup` over the brand loaded for a phone.
template <typename Lookup>
void lookupRepeatedly(benchmark::State& state, Lookup lookup)
{
    loadBrand(160);
    const WhiteLabelContext& context = WhiteLabelContext::instance();
    for (auto _ : state)
        benchmark::DoNotOptimize(lookup(context));
    WhiteLabelContext::dispose();
}

void BM_LookupColor(benchmark::State& state)
{
    lookupRepeatedly(state, [](const WhiteLabelContext& c) { return c.getColor(R::colors.calcSelectColor); });
}
BENCHMARK(BM_LookupColor);

void BM_LookupStyle(benchmark::State& state)
{
    lookupRepeatedly(state, [](const WhiteLabelContext& c) { return c.getStyle(R::styles.overlayBoxMultilineStyle); });
}
BENCHMARK(BM_LookupStyle);

// A bitmap lookup makes only a display object over the shared pixels.
void BM_LookupBitmap(benchmark::State& state)
{
    lookupRepeatedly(state,
                     [](const WhiteLabelContext& c) { return c.getDrawable(R::drawables.dashboardBackgroundStage01); });
}
BENCHMARK(BM_LookupBitmap);
} // namespace

int main(int argc, char** argv)
{
    return BenchMain::run(argc, argv, BenchMain::Brand::Unloaded);
}
