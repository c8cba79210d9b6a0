// Frame cost and memory of a whole run of the future planner on the
// generated "hi" package at the tablet's stage size (1180 x 820), offscreen,
// played as the end-to-end run plays it: the pre-intro's data warning
// confirmed and the stage tapped, a partner and a child added on the family
// stage, a pick on every selection stage (the home owned), then the
// timelapse's time travel and the PDF report saved through its save
// warning's "ok", to the wizard's end. Every frame is one 16 ms step of the
// app's clock and a full raster render of the wizard's scene, timed by the
// shared harness (processor time of all threads, and wall time, per stage).
// The bench plays the host view's part around the scene: the calculator
// panel the timelapse asks for is a widget over the frozen scene, outside
// the wizard's drawing, so it closes at once (the holiday amount is not set
// by hand); the report is written between two frames, outside the timing,
// from the run's pension service, and its outcome handed back to the scene.
//   bench_wizard_run [RUNS] [PACKAGE_DIR]
#include "FamilyWalk.h"
#include "WizardFrameBench.h"

#include "calculator/pdf/PDFDataModel.h"
#include "calculator/pdf/PDFGenerateCommand.h"
#include "calculator/pdf/PDFReportValues.h"
#include "calculator/pdf/PDFSaveCommand.h"
#include "platform/GpuRenderer.h"
#include "platform/ListenerScope.h"
#include "quorbmath/helpers/Today.h"
#include "shell/components/PointerDriver.h"
#include "wizard/Scaler.h"
#include "wizard/WizardMainViewGpu.h"
#include "wizard/WizardMainViewGpuEvent.h"
#include "wizard/gui/ButtonExtd.h"
#include "wizard/gui/GUIEvent.h"
#include "wizard/gui/PopupAlert.h"
#include "wizard/gui/PopupWindow.h"
#include "wizard/stageComponents/TimelapseGUI.h"
#include "wizard/stageViews/StageView_01_PreIntro.h"
#include "wizard/stageViews/StageView_08_Timelapse.h"

#include <QDir>
#include <QStandardPaths>
#include <cstdio>
#include <exception>

namespace {

using E = WizardMainViewGpuEvent;

constexpr qint64 WAIT_MS = 30000;
constexpr qint64 TIMELAPSE_MS = 120000;
const QStringList SELECTION_STAGES = {"03_pet", "05_vehicles", "06_housing", "07_vacation"};

bool fail(const QString& what)
{
    std::fprintf(stderr, "%s\n", qPrintable(what));
    return false;
}

template <class T> T* current()
{
    return dynamic_cast<T*>(WizardSceneRun::scene());
}

bool standsStill(const PopupBase* popup)
{
    return popup && popup->isVisible() && !popup->slide().isSliding();
}

bool standsStill(const ButtonExtd* button)
{
    return button && button->isVisible() && button->isEnabled() && !button->slide().isSliding();
}

void press(DisplayObject* control)
{
    control->dispatchEvent(Event(KitButton::TRIGGERED));
}

// What the host view does around the scene: the modal veil for the
// calculator panel's visit (which ends at once) and the report asked for.
class Host
{
public:
    explicit Host(WizardMainViewGpu& root) : _root(root)
    {
        _listeners.listen(root, E::ON_BTN_SETTINGS, [this](const Event&) { _root.setStageModal(true); });
        _listeners.listen(root, E::ON_STAGE_BLUR_IN_COMPLETE, [this](const Event&) { _panelClosing = true; });
        _listeners.listen(root, E::PDF_CREATION_CAN_BE_STARTED, [this](const Event&) { _reportAsked = true; });
        _listeners.listen(root, E::EXIT_ON_WIZARD_FINISHED, [this](const Event&) { _finished = true; });
    }

    // Between frames: the panel closed, the report written.
    void serve(const QuorbService& service)
    {
        if (std::exchange(_panelClosing, false))
            _root.setStageModal(false);
        if (std::exchange(_reportAsked, false))
            _root.pdfCreationHasFinished(writeReport(service));
    }
    bool finished() const { return _finished; }
    bool reportSaved() const { return _reportSaved; }

private:
    bool writeReport(const QuorbService& service)
    {
        const QString path = QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath("report.pdf");
        QDir().mkpath(QFileInfo(path).path());
        try {
            const DumbDate& today = Today::today();
            PDFDataModel model;
            const PDFReportValues values = PDFReportValues::gather(service, QDate(today.year, today.month, today.day));
            PDFSaveCommand::writeOwnerOnly(path, PDFGenerateCommand::writeDocument(PDFGenerateCommand::composePage(model, values)));
            _reportSaved = true;
        } catch (const std::exception& error) {
            std::fprintf(stderr, "the report failed: %s\n", error.what());
        }
        return _reportSaved;
    }

    WizardMainViewGpu& _root;
    ListenerScope _listeners;
    bool _panelClosing = false, _reportAsked = false, _finished = false, _reportSaved = false;
};

bool preIntro(WizardFrameBench& bench)
{
    if (!bench.runUntil([] {
            auto* scene = current<StageView_01_PreIntro>();
            return scene && standsStill(scene->dataOverrideWarningPopup());
        }, WAIT_MS))
        return fail("the pre-intro's warning did not show");
    press(current<StageView_01_PreIntro>()->dataOverrideWarningPopup()->okButton());
    if (!bench.runUntil([] { return current<StageView_01_PreIntro>()->waitsForUserInteraction(); }, WAIT_MS))
        return fail("the pre-intro did not wait for a tap");
    PointerDriver(bench.renderer().stage()).click(QPointF(Scaler::centerX(), Scaler::centerY()));
    return true;
}

bool pick(WizardFrameBench& bench, const QString& stageId)
{
    if (!bench.reachInteractive(stageId))
        return fail(stageId + " did not take input");
    StageView_Base* scene = WizardSceneRun::scene();
    if (stageId == QLatin1String("06_housing")) {
        WizardSceneRun::tap(GUIEvent::RENT_PROPERTY, QVariantMap{{"rent_property", true}}); // owned
        bench.runUntil([] { return false; }, 300);
    }
    WizardSceneRun::tap(GUIEvent::SELECT);
    return bench.runUntil([scene] { return WizardSceneRun::scene() != scene; }, WAIT_MS)
           || fail(stageId + " did not leave");
}

// The timelapse as a user plays it: whichever of its controls and popups
// stands still is pressed, the host serving between frames, to the end.
bool timelapse(WizardFrameBench& bench, Host& host)
{
    if (!bench.runUntil([] { return current<StageView_08_Timelapse>() != nullptr; }, WAIT_MS))
        return fail("the timelapse did not start");
    const bool ended = bench.runUntil([&] {
        host.serve(bench.service());
        auto* scene = current<StageView_08_Timelapse>();
        if (!scene || !scene->timelapseGUI())
            return host.finished();
        if (PopupWindow* pdf = scene->pdfPopup(); standsStill(pdf) && pdf->closeButton()->isVisible())
            press(pdf->closeButton());
        else if (PopupAlert* warning = scene->saveWarningPopup(); standsStill(warning))
            press(warning->okButton());
        else if (PopupWindow* hint = scene->futureHintPopup(); standsStill(hint) && hint->closeButton()->isVisible())
            press(hint->closeButton());
        else
            for (ButtonExtd* button : {scene->timelapseGUI()->openOverlayButton(), scene->timelapseGUI()->startButton(),
                                       scene->timelapseGUI()->nextButton()})
                if (standsStill(button)) {
                    press(button);
                    break;
                }
        return host.finished();
    }, TIMELAPSE_MS);
    if (!ended)
        return fail("the timelapse did not reach the wizard's end");
    return host.reportSaved() || fail("no report was saved");
}

bool walk(WizardFrameBench& bench)
{
    bench.start(QStringLiteral("01_preIntro"));
    Host host(bench.root());
    FamilyWalk family(bench);
    if (!preIntro(bench) || !family.startEditor() || !family.addPartner() || !family.addChild(4) || !family.leave())
        return false;
    for (const QString& id : SELECTION_STAGES)
        if (!pick(bench, id))
            return false;
    return timelapse(bench, host);
}

} // namespace

int main(int argc, char** argv)
{
    return WizardFrameBench::runMain(argc, argv, QStringLiteral("whole wizard run"), walk);
}
