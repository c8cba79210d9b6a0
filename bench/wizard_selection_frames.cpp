// Frame cost of the wizard's four selection stages on the generated "hi"
// package at the tablet's stage size (1180 x 820): each stage enters, scrolls
// a full ring to the left and back to the right, then its centre scene is
// picked and the stage leaves into the next one; every frame is one 16 ms
// step of the app's clock and a raster render of the whole scene. Prints the
// p50/p99/max frame time per stage, each change of stage with its longest
// frame, and the peak resident memory beside the targets (p99 <= 8.3 ms per
// stage, a change's frames <= 33 ms, peak <= 250 MB).
//   bench_wizard_selection_frames [RUNS] [PACKAGE_DIR]
// RUNS (default 1) repeats the walk in fresh wizard runs of the same process
// and prints each run's table.
#include "WizardFrameBench.h"
#include "platform/ListenerScope.h"
#include "wizard/gui/GUIEvent.h"
#include "wizard/stageViews/StageViewEvent.h"
#include "wizard/stageViews/StageView_Base.h"

#include <cstdio>

namespace {

const QStringList SELECTION_STAGES = {"03_pet", "05_vehicles", "06_housing", "07_vacation"};

bool scroll(WizardFrameBench& bench, StageView_Base& scene, const QString& direction)
{
    bool done = false;
    ListenerScope listeners;
    listeners.listen(scene, StageViewEvent::ON_SCROLL_COMPLETE, [&](const Event&) { done = true; });
    WizardSceneRun::tap(direction);
    const bool ok = bench.runUntil([&] { return done; }, 8000);
    bench.runUntil([] { return false; }, 500); // the controls slide back in
    return ok;
}

// One stage: a ring each way, a pick, the leaving; false when it got stuck.
bool walkStage(WizardFrameBench& bench, const QString& stageId)
{
    if (!bench.reachInteractive(stageId)) {
        std::fprintf(stderr, "%s did not take input\n", qPrintable(stageId));
        return false;
    }
    StageView_Base& scene = *WizardSceneRun::scene();
    const quint32 count = scene.sceneNrDAO().scenesCount();
    for (const QString& direction : {GUIEvent::SCROLL_LEFT, GUIEvent::SCROLL_RIGHT})
        for (quint32 i = 0; i < count; ++i)
            if (!scroll(bench, scene, direction)) {
                std::fprintf(stderr, "a scroll of %s did not complete\n", qPrintable(stageId));
                return false;
            }
    WizardSceneRun::tap(GUIEvent::SELECT);
    return bench.runUntil([&] { return WizardSceneRun::scene() != &scene; }, 30000);
}

bool walk(WizardFrameBench& bench)
{
    bench.start(SELECTION_STAGES.first());
    for (const QString& id : SELECTION_STAGES)
        if (!walkStage(bench, id))
            return false;
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    return WizardFrameBench::runMain(argc, argv, QStringLiteral("selection stages"), walk);
}
