// Frame cost of the wizard's family stage on the generated "hi" package at the
// tablet's stage size (1180 x 820): the intro, the editor's start, a partner
// and a child added, the child edited into another age group, the partner
// deleted, then the photo and the leaving into the pet stage, all through the
// stage's controls; every frame is one 16 ms step of the app's clock and a
// raster render of the whole scene. Prints the p50/p99/max frame time and the
// peak resident memory beside the targets (p99 <= 8.3 ms, peak <= 250 MB).
//   bench_wizard_family_frames [RUNS] [PACKAGE_DIR]
// RUNS (default 1) repeats the walk in fresh wizard runs of the same process.
#include "WizardFrameBench.h"
#include "wizard/gui/AgeSliderExtd.h"
#include "wizard/gui/ButtonExtd.h"
#include "wizard/gui/PopupAlert.h"
#include "wizard/stageComponents/FamilyEditor.h"
#include "wizard/stageComponents/FamilyMember2D.h"
#include "wizard/stageComponents/FamilyStageGUI.h"
#include "wizard/stageComponents/FamilyStageGUIEvent.h"
#include "wizard/stageViews/StageView_01_Intro.h"

#include <cstdio>

namespace {

using E = FamilyStageGUIEvent;

constexpr qint64 WAIT_MS = 20000;

StageView_01_Intro* family()
{
    return dynamic_cast<StageView_01_Intro*>(WizardSceneRun::scene());
}

class Walk
{
public:
    explicit Walk(WizardFrameBench& bench) : _bench(bench) {}

    bool run()
    {
        _bench.start(QStringLiteral("01_intro"));
        if (!_bench.runUntil([] { return family() != nullptr; }, WAIT_MS))
            return fail("the family stage did not start");
        StageView_01_Intro& scene = *family();
        _gui = scene.familyStageGUI();
        _editor = scene.familyEditor();
        return press(_gui->startEditorButton(), E::ON_BTN_START_FAMILY_EDITOR) && shown(_gui->nextStageButton())
               && press(_gui->addMemberButton(), E::ON_BTN_ADD_MEMBER) && press(_gui->addPartnerButton(), E::ON_BTN_ADD_PARTNER)
               && confirm() && press(_gui->addMemberButton(), E::ON_BTN_ADD_MEMBER) && age(4) && confirm()
               && edit(false) && age(12) && confirm() && edit(true) && press(_gui->deleteButton(), E::ON_BTN_DELETE)
               && answerYes() && shown(_gui->nextStageButton()) && press(_gui->nextStageButton(), E::ON_BTN_NEXT_STAGE)
               && _bench.runUntil([] { return WizardSceneRun::sceneStageId() == QLatin1String("03_pet"); }, WAIT_MS);
    }

private:
    static bool fail(const char* what)
    {
        std::fprintf(stderr, "%s\n", what);
        return false;
    }
    // Until the control shows and has slid in.
    bool shown(const DisplayObject* control)
    {
        const bool ok = _bench.runUntil([control] { return control->isVisible(); }, WAIT_MS);
        _bench.runUntil([] { return false; }, 700);
        return ok || fail("a control did not show");
    }
    bool press(const DisplayObject* control, const QString& type)
    {
        if (!shown(control))
            return false;
        _gui->dispatchEvent(FamilyStageGUIEvent(type));
        return true;
    }
    bool age(int years)
    {
        if (!shown(_gui->ageSlider()))
            return false;
        _gui->ageSlider()->setValue(years);
        _bench.runUntil([] { return false; }, 1500); // the member editor's morph
        return true;
    }
    bool confirm() { return press(_gui->addButton(), E::ON_BTN_ADD) && shown(_gui->nextStageButton()); }
    // The edit button of the partner or of the youngest member.
    bool edit(bool partner)
    {
        FamilyMember2D* figure = nullptr;
        for (FamilyMember2D* f : _editor->figures())
            if (FamilyEditor::isPartnerMember(f->familyMemberDAO()) == partner)
                figure = f;
        if (!figure || !shown(figure->editButton()))
            return fail("no edit button to press");
        figure->editButton()->dispatchEvent(Event(KitButton::TRIGGERED));
        return shown(_gui->addButton());
    }
    bool answerYes()
    {
        if (!_bench.runUntil([this] { return _gui->popup() != nullptr; }, WAIT_MS))
            return fail("no delete popup");
        _bench.runUntil([] { return false; }, 800);
        _gui->popup()->okButton()->dispatchEvent(Event(KitButton::TRIGGERED));
        return true;
    }

    WizardFrameBench& _bench;
    FamilyStageGUI* _gui = nullptr;
    FamilyEditor* _editor = nullptr;
};

} // namespace

int main(int argc, char** argv)
{
    return WizardFrameBench::runMain(argc, argv, QStringLiteral("family stage"), [](WizardFrameBench& bench) { return Walk(bench).run(); });
}
