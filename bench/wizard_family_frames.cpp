// Frame cost of the wizard's family stage on the generated "hi" package at the
// tablet's stage size (1180 x 820): the intro, the editor's start, a partner
// and a child added, the child edited into another age group, the partner
// deleted, then the photo and the leaving into the pet stage, all through the
// stage's controls; every frame is one 16 ms step of the app's clock and a
// raster render of the whole scene. Prints the p50/p99/max frame time per
// stage, each change of stage with its longest frame, and the peak resident
// memory beside the targets (p99 <= 8.3 ms per stage, a change's frames
// <= 33 ms, peak <= 250 MB).
//   bench_wizard_family_frames [RUNS] [PACKAGE_DIR]
// RUNS (default 1) repeats the walk in fresh wizard runs of the same process.
#include "FamilyWalk.h"
#include "WizardFrameBench.h"

namespace {

bool walk(WizardFrameBench& bench)
{
    bench.start(QStringLiteral("01_intro"));
    FamilyWalk family(bench);
    return family.startEditor() && family.addPartner() && family.addChild(4) && family.edit(false) && family.setAge(12)
           && family.confirm() && family.edit(true) && family.deleteEdited() && family.leave();
}

} // namespace

int main(int argc, char** argv)
{
    return WizardFrameBench::runMain(argc, argv, QStringLiteral("family stage"), walk);
}
