// The whole report on "startCreation" for the demo user: gathering, the
// page's composition and rasterisation, the PDF and its owner-only save,
// until "creationComplete". Must stay under 400 ms in Release.
#include "calculator/pdf/CreateAndSavePDFMacro.h"
#include "calculator/pdf/PDFCreationEvent.h"
#include "calculator/pdf/PDFDataModel.h"
#include "platform/CommandMap.h"
#include "platform/EventBus.h"
#include "platform/GuardedApplication.h"
#include "platform/Injector.h"
#include "services/QuorbService.h"
#include "shell/CredentialsModel.h"
#include "shell/DevicesDataModel.h"
#include "shell/whitelabel/ResourceConfig.h"
#include "shell/whitelabel/WhiteLabelContext.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QString demoRecord()
{
    QFile file(ResourceConfig::defaultAssetRoot() + QStringLiteral("/velmora/demo-users.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QJsonObject user = QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("nwdemo")).toObject();
    return QString::fromUtf8(QJsonDocument(user).toJson(QJsonDocument::Compact));
}

void BM_StartCreationToCreationComplete(benchmark::State& state)
{
    EventBus bus;
    Injector injector;
    injector.mapSingleton<QuorbService>();
    injector.mapSingleton<PDFDataModel>();
    injector.mapSingleton<CredentialsModel>();
    injector.mapSingleton<DevicesDataModel>();
    injector.get<CredentialsModel>().setLoginName(QStringLiteral("nwdemo"));
    injector.get<QuorbService>().setup(demoRecord(), {});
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
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir scratch; // the reports' folder
    qputenv("XDG_DATA_HOME", scratch.path().toUtf8());
    GuardedApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quorb-bench"));
    WhiteLabelContext& context = WhiteLabelContext::instance();
    context.setAssetRoot(ResourceConfig::defaultAssetRoot());
    context.loadNow();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
