// The whole report on "startCreation" for the demo user: gathering, the
// page's composition and rasterisation, the PDF and its owner-only save,
// until "creationComplete". Must stay under 400 ms in Release.
#include "BenchMain.h"
#include "DemoUsers.h"
#include "calculator/pdf/CreateAndSavePDFMacro.h"
#include "calculator/pdf/PDFCreationEvent.h"
#include "calculator/pdf/PDFDataModel.h"
#include "platform/CommandMap.h"
#include "platform/EventBus.h"
#include "platform/Injector.h"
#include "services/QuorbService.h"
#include "shell/CredentialsModel.h"
#include "shell/DevicesDataModel.h"

#include <benchmark/benchmark.h>

namespace {

void BM_StartCreationToCreationComplete(benchmark::State& state)
{
    EventBus bus;
    Injector injector;
    injector.mapSingleton<QuorbService>();
    injector.mapSingleton<PDFDataModel>();
    injector.mapSingleton<CredentialsModel>();
    injector.mapSingleton<DevicesDataModel>();
    injector.get<CredentialsModel>().setLoginName(QStringLiteral("nwdemo"));
    injector.get<QuorbService>().setup(DemoUsers::record(QStringLiteral("nwdemo")), {});
    CommandMap commands(bus, injector);
    commands.mapEvent<CreateAndSavePDFMacro>(PDFCreationEvent::START_CREATION);
    int failures = 0;
    bus.addEventListener(PDFCreationEvent::CREATION_COMPLETE, [&failures](const Event& e) {
        failures += static_cast<const PDFCreationEvent&>(e).success() ? 0 : 1;
    });
    for (auto _ : state)
        bus.dispatchEvent(PDFCreationEvent(PDFCreationEvent::START_CREATION, true));
    if (failures > 0)
        state.SkipWithError("a report failed");
}
BENCHMARK(BM_StartCreationToCreationComplete)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // The reports go to the scratch folder.
    return BenchMain::run(argc, argv, BenchMain::Brand::Loaded);
}
