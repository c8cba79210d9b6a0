// One stepper step on the open calculator panel: the press on the plus
// button of the additional-income row, the mediator's write to the pension
// service with its recompute, every listener, the rows' updates and a
// repaint of the stage. Must stay well under one frame (16 ms) in Release.
#include "../tools/calculator-gallery/CalcPanelStage.h"

#include "calculator/LocalPropertiesStore.h"
#include "calculator/renderer/CalcListBaseItemRenderer.h"
#include "calculator/renderer/CalcNumericStepperForBaseItemRenderer.h"
#include "calculator/renderer/IconButton.h"
#include "platform/Clock.h"
#include "platform/GuardedApplication.h"
#include "platform/PointerEvent.h"
#include "shell/whitelabel/ResourceConfig.h"
#include "shell/whitelabel/WhiteLabelContext.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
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

void BM_StepperStepOnTheOpenPanel(benchmark::State& state)
{
    CalcPanelStage p(QSizeF(390, 844), true);
    p.login(demoRecord());
    p.open();
    Clock::instance().advance(2000);
    const CalcListNode additional = p.model().listIncome()->at(1);
    CalcListBaseItemRenderer* row = nullptr;
    for (CalcListRenderer* r : p.panel().currentListItems())
        if (r->data() == additional)
            row = dynamic_cast<CalcListBaseItemRenderer*>(r);
    if (!row || !row->numStepper()) {
        state.SkipWithError("no stepper row for the additional income");
        return;
    }
    IconButton& plus = *row->numStepper()->plusButton();
    QImage frame(p.stage().stageSize().toSize(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        plus.dispatchEvent(PointerEvent(PointerEvent::MOUSE_DOWN, {}, {}));
        plus.dispatchEvent(PointerEvent(PointerEvent::MOUSE_UP, {}, {}));
        QPainter painter(&frame);
        p.stage().render(&painter);
    }
    state.counters["income"] = p.service().additionalIncome();
}
BENCHMARK(BM_StepperStepOnTheOpenPanel)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir scratch; // the device store of the first-time tours
    qputenv("XDG_DATA_HOME", scratch.path().toUtf8());
    GuardedApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quorb-bench"));
    WhiteLabelContext& context = WhiteLabelContext::instance();
    context.setAssetRoot(ResourceConfig::defaultAssetRoot());
    context.loadNow();
    LocalPropertiesStore store;
    store.setFlag(OffCanvasLayerViewMediator::HELP_KEY, true);
    store.setFlag(OffCanvasLayerViewMediator::FUTURE_HELP_KEY, true);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
