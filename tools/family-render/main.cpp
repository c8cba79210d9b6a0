// Renders the family stage for "lo" and "hi" into OUTDIR, on the stage sizes
// of the phone (landscape) and the tablet: the running stage as
// <q>-stage-<step>.png (intro, editor, the member chooser, adding a partner, adding a child, a
// flip half way, the photo, after the fade-out) and its components alone as
// <q>-<step>.png.
#include "HeadlessToolApp.h"
#include "WizardSceneRun.h"
#include "WizardToolSupport.h"
#include "platform/Clock.h"
#include "platform/GpuRenderer.h"
#include "platform/Injector.h"
#include "platform/ListenerScope.h"
#include "services/QuorbService.h"
#include "services/FamilyDAO.h"
#include "wizard/FontManager.h"
#include "wizard/PolaroidManager.h"
#include "wizard/Scaler.h"
#include "wizard/WizardDataProvider.h"
#include "wizard/WizardMainViewController.h"
#include "wizard/WizardResolutionProvider.h"
#include "wizard/gui/AgeSliderExtd.h"
#include "wizard/gui/ButtonExtd.h"
#include "wizard/gui/CustomToggleSwitchExtd.h"
#include "wizard/resourceManager/ResourceManager.h"
#include "wizard/resourceManager/ResourceManagerEvent.h"
#include "wizard/stageComponents/FamilyEditor.h"
#include "wizard/stageComponents/FamilyStageGUI.h"
#include "wizard/stageComponents/FamilyStageGUIEvent.h"
#include "wizard/stageComponents/NumberTable.h"
#include "wizard/stageManager/StageInitDAO.h"
#include "wizard/stageViews/StageViewEvent.h"
#include "wizard/stageManager/Stage.h"
#include "wizard/stageManager/StageManager.h"
#include "wizard/stageViews/StageView_01_Intro.h"

#include <QDir>
#include <cstdio>
#include <functional>

namespace {

using namespace wizardtool;

// Runs anew for each quality, because scale and fonts are global and one process renders both.
void setUpScale(const QString& quality, QSizeF size)
{
    WizardResolutionProvider::getInstance().setAssetPackageSizeToUse(quality);
    StageManager::setUpScaling(qint32(size.width()), qint32(size.height()));
    FontManager::getInstance().init();
}

bool loadAtlases()
{
    return loadStageAndGuiAtlases("01_intro", {"stageAssetsPkg/01_intro/stageAssets", "stageAssetsPkg/01_intro/partnerPackage/f40",
                                                 "stageAssetsPkg/01_intro/partnerPackage/m40"});
}

// A sky and a meadow in place of the scene's landscape.
std::unique_ptr<DisplayObject> backdrop(QSizeF size)
{
    auto root = std::make_unique<DisplayObject>();
    root->graphics().beginFill(0xD9EAF6);
    root->graphics().drawRect(0, 0, size.width(), size.height());
    root->graphics().endFill();
    root->graphics().beginFill(0xACBC76);
    // The meadow starts at the scaled design height 560 and is as tall as the whole stage, so it
    // reaches the bottom edge at any scale; the rest falls outside the picture.
    root->graphics().drawRect(0, Scaler::getAbs_y(560), size.width(), size.height());
    root->graphics().endFill();
    return root;
}

FamilyMemberDAO member(const QString& gender, double age, bool partner = false)
{
    FamilyMemberDAO m = FamilyMemberDAO::getUniqueInstance();
    m.gender = gender;
    m.age = age;
    m.isPartner = partner;
    return m;
}


// Moves the application's clock by hand in steps of 16 ms, so the limit counts played time, not
// real time: 20000 ms are at most 1250 steps. The condition is asked before each step and once
// more at the end, so it counts even if the last step fulfils it, and it must bear being called
// repeatedly.
bool advanceUntil(const std::function<bool()>& done, qint64 maxMs = 20000)
{
    for (qint64 t = 0; t < maxMs && !done(); t += 16)
        Clock::instance().advance(16);
    return done();
}

// Null as long as the manager, its current stage or a view of the right type is missing, which
// makes it fit for polling while the wizard starts up.
StageView_01_Intro* familyScene()
{
    if (!StageManager::exists() || !StageManager::getInstance().currentStage())
        return nullptr;
    return dynamic_cast<StageView_01_Intro*>(StageManager::getInstance().currentStage()->stageView());
}

// Waits until the control shows and has slid in.
bool shown(const DisplayObject* control)
{
    // Visibility comes at the start of the slide, so another 700 ms are played before a picture is
    // taken. That happens after a timeout too; only the result tells the difference.
    const bool ok = advanceUntil([control] { return control->isVisible(); });
    advance(700);
    return ok;
}

// The whole wizard up to the family stage, then the stage played through
// its controls: a partner and a child added, the photo and the fade-out.
bool renderStage(const QString& quality, QSizeF size, const QString& out)
{
    WizardSceneRun run(quality, size);
    // The demo user without a family: the stage adds a partner and a child.
    run.service().getFamily(false).vecFamilyMembers.clear();
    run.service().syncPresentAndFutureFamily();
    // The wizard's controller writes every confirmed family into the service,
    // which prices the photo.
    Injector injector;
    // The shared pointer has an empty owner and just points at the run's service, so nothing is
    // deleted when the injector goes. The service has to outlive the injector and the controller,
    // which holds because run is declared first.
    injector.mapValue<QuorbService>(std::shared_ptr<QuorbService>(std::shared_ptr<void>(), &run.service()));
    WizardMainViewController controller(injector);
    controller.init();
    // The provider is a single shared instance; without the reset the family of the previous
    // quality could show up in this one.
    WizardDataProvider::getInstance().reset();
    run.start(QStringLiteral("01_intro"));
    bool ok = true;
    {
        auto shot = [&](const QString& name) {
            // save() comes before && ok, so later pictures are still written after a failure.
            ok = run.snapshot().save(out + "/" + quality + "-stage-" + name + ".png") && ok;
        };
        ok = advanceUntil([] { return familyScene() != nullptr; }) && ok;
        StageView_01_Intro* scene = familyScene();
        // The one early exit, as everything below needs the scene. Later failures are only noted
        // in ok and the sequence plays on.
        if (!scene) {
            std::fprintf(stderr, "the family stage did not start (%s)\n", qPrintable(quality));
            return false;
        }
        FamilyStageGUI& gui = *scene->familyStageGUI();
        // Sends the event a button would cause straight to the GUI, without a simulated touch. The
        // caller has to wait for the control first, which shown() does.
        auto press = [&gui](const QString& type) { gui.dispatchEvent(FamilyStageGUIEvent(type)); };
        ok = shown(gui.startEditorButton()) && ok;
        advance(2500);
        shot("intro");
        press(FamilyStageGUIEvent::ON_BTN_START_FAMILY_EDITOR);
        ok = shown(gui.nextStageButton()) && ok;
        shot("editor");
        press(FamilyStageGUIEvent::ON_BTN_ADD_MEMBER);
        ok = shown(gui.addPartnerButton()) && ok;
        shot("add-member");
        press(FamilyStageGUIEvent::ON_BTN_ADD_PARTNER);
        ok = shown(gui.addButton()) && ok;
        shot("add-partner");
        press(FamilyStageGUIEvent::ON_BTN_ADD);
        ok = shown(gui.nextStageButton()) && ok;
        // With a partner in the family this press leads directly to the child's form: the age
        // slider is awaited, with no choice in between.
        press(FamilyStageGUIEvent::ON_BTN_ADD_MEMBER);
        ok = shown(gui.ageSlider()) && ok;
        gui.ageSlider()->setValue(6);
        advance(1200);
        shot("add-child");
        // Setting the toggle starts the flip. 620 ms later it is caught under way, and the
        // following 1500 ms let it finish before the child is added.
        gui.childGenderToggle()->setIsSelected(true);
        advance(620);
        shot("mid-flip");
        advance(1500);
        press(FamilyStageGUIEvent::ON_BTN_ADD);
        ok = shown(gui.nextStageButton()) && ok;
        press(FamilyStageGUIEvent::ON_BTN_NEXT_STAGE);
        // The existence of the badge marks the start of the photo; the 750 ms after it bring the
        // picture into view.
        ok = advanceUntil([] { return PolaroidManager::getInstance().badge() != nullptr; }) && ok;
        advance(750);
        shot("photo");
        bool leaving = false;
        ListenerScope scope;
        scope.listen(*scene, StageViewEvent::ON_FADE_OUT_START, [&leaving](const Event&) { leaving = true; });
        // The listener was added before this wait, so the start of the fade-out is not missed.
        // FADE_OUT_TIME is in seconds; the 32 ms taken off below are two clock steps.
        ok = advanceUntil([&leaving] { return leaving; }) && ok;
        // The last frame of the fade-out, before the next stage is built.
        advance(qint64(StageView_01_Intro::FADE_OUT_TIME * 1000) - 32);
        shot("fade-out");
    }
    return ok;
}

// Drives the editor and the number table directly through their own methods, with no wizard around
// them. Scale comes first, then atlases, then the renderer. The root owns both components, so the
// plain pointers are valid only as long as the renderer keeps them.
bool render(const QString& quality, QSizeF size, const QString& out)
{
    setUpScale(quality, size);
    if (!loadAtlases())
        return false;
    GpuRenderer renderer(size, [size] { return backdrop(size); }, nullptr);
    renderer.start();
    advance(16);
    DisplayObject* root = renderer.root();
    bool ok = true;
    auto shot = [&](const QString& name) { ok = renderer.snapshot().save(out + "/" + quality + "-" + name + ".png") && ok; };

    auto record = std::make_shared<StageInitDAO>();
    record->stageIdStr = "01_intro";
    record->characterIdStr = "m40";
    // None of the three is a partner; the partner and a further child are added through the
    // editor's states below.
    record->familyDAO->vecFamilyMembers = {member("m", 7), member("f", 15), member("m", 1)};
    auto* editor = root->addChild(std::make_unique<FamilyEditor>());
    editor->updateData(record);
    editor->setState(FamilyEditor::STATE_INIT);
    advance(2500);
    shot("intro");

    // No time passes between the two states, so the chooser does not appear in a picture of its
    // own.
    editor->setState(FamilyEditor::STATE_ADD_MEMBER);
    editor->setState(FamilyEditor::STATE_ADD_PARTNER);
    advance(1200);
    shot("add-partner");
    editor->setState(FamilyEditor::STATE_EDIT_FINISHED_CONFIRMED);
    advance(4000);
    editor->setState(FamilyEditor::STATE_ADD_MEMBER);
    editor->setState(FamilyEditor::STATE_ADD_CHILD);
    editor->childAgeChanged(6);
    advance(1200);
    shot("add-child");
    editor->childGenderChanged("m");
    advance(620);
    shot("mid-flip");
    advance(1500);
    editor->setState(FamilyEditor::STATE_EDIT_FINISHED_CONFIRMED);
    advance(4500);
    shot("family");

    auto* table = root->addChild(std::make_unique<NumberTable>());
    NumberTableInitDAO figures;
    figures.caption1 = "Einkommen";
    figures.caption2 = "Ausgaben";
    figures.caption3 = "Saldo";
    // The third row is the first minus the second: 3100 - 2221.32 = 878.68 at the start and
    // 1958.12 - 2121.56 = -163.44 at the end, so the balance turns negative on the way.
    figures.numStart1 = 3100, figures.numEnd1 = 1958.12;
    figures.numStart2 = 2221.32, figures.numEnd2 = 2121.56;
    figures.numStart3 = 878.68, figures.numEnd3 = -163.44;
    figures.yearStart = 2025;
    figures.yearEnd = 2059;
    table->init(figures);
    table->slideInAtPosition(548, 208);
    advance(3100);
    shot("table");
    // The picture above was taken before play(), the next one follows 7 seconds after it.
    table->play();
    advance(7000);
    shot("table-counted");

    // The components go first, while the renderer still lives, then the shared managers, so that
    // the next pass starts with its own atlases and no photo.
    table->dispose();
    editor->dispose();
    PolaroidManager::dispose();
    ResourceManager::dispose();
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    HeadlessToolApp app(argc, argv, HeadlessToolApp::Storage::Scratch);
    if (argc < 2) {
        std::fprintf(stderr, "usage: quorb-family-render OUTDIR [PACKAGE_DIR]\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    // Done once, ahead of both qualities. Without a second argument the package folder set at
    // build time is used.
    WizardSceneRun::prepare(argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral(QUORB_WIZARD_PACKAGE_DIR));
    QDir().mkpath(out);
    bool ok = true;
    for (const auto& [quality, size] : {std::pair{QStringLiteral("lo"), QSizeF(844, 390)}, std::pair{QStringLiteral("hi"), QSizeF(1180, 820)}}) {
        // The call stands before && ok, so all four passes run even if one fails; the exit code is
        // 1 if any did.
        ok = render(quality, size, out) && ok;
        ok = renderStage(quality, size, out) && ok;
    }
    return ok ? 0 : 1;
}
