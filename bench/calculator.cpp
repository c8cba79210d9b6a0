// One stepper step on the open calculator panel: the press on the plus
// button of the additional-income row, the mediator's write to the pension
// service with its recompute, every listener, the rows' updates and a
// repaint of the stage. Must stay well under one frame (16 ms) in Release.
#include "BenchMain.h"
#include "DemoUsers.h"
#include "../tools/calculator-gallery/CalcPanelStage.h"

#include "calculator/LocalPropertiesStore.h"
#include "calculator/renderer/CalcListBaseItemRenderer.h"
#include "calculator/renderer/CalcNumericStepperForBaseItemRenderer.h"
#include "calculator/renderer/IconButton.h"
#include "platform/Clock.h"
#include "platform/PointerEvent.h"

#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

void BM_StepperStepOnTheOpenPanel(benchmark::State& state)
{
    CalcPanelStage p(QSizeF(390, 844), true);
    p.login(DemoUsers::record(QStringLiteral("nwdemo")));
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
    // The device store of the first-time tours lies in the scratch folder.
    return BenchMain::run(argc, argv, BenchMain::Brand::Loaded, [] {
        LocalPropertiesStore store;
        store.setFlag(OffCanvasLayerViewMediator::HELP_KEY, true);
        store.setFlag(OffCanvasLayerViewMediator::FUTURE_HELP_KEY, true);
        return true;
    });
}
