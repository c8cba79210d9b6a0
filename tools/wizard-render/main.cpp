// Renders the wizard's scene for "lo" and "hi" into OUTDIR:
// <q>-stage.png (a wide stage with its bars), <q>-blur.png (the modal blur),
// <q>-photo.png (a pick's photo with its price badge), <q>-pile.png (three
// kept photos flown in as the collection), and the pre-intro on a phone and
// a tablet: <q>-<phone|tablet>-preIntro-warning.png (the data warning up)
// and <q>-<phone|tablet>-preIntro.png (confirmed, waiting for the tap).
#include "HeadlessToolApp.h"
#include "WizardSceneRun.h"
#include "WizardToolSupport.h"

#include "platform/Clock.h"
#include "platform/GpuRenderer.h"
#include "wizard/PolaroidManager.h"
#include "wizard/WizardMainViewGpu.h"
#include "wizard/stageManager/Stage.h"
#include "wizard/stageManager/StageManager.h"
#include "wizard/stageViews/StageView_01_PreIntro.h"
#include "wizard/gui/PopupAlert.h"
#include "wizard/gui/kit/KitButton.h"
#include "shell/components/PointerDriver.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>
#include <functional>

namespace {

using namespace wizardtool;

StageView_01_PreIntro* preIntro()
{
    StageManager& manager = StageManager::getInstance();
    return manager.currentStage() ? dynamic_cast<StageView_01_PreIntro*>(manager.currentStage()->stageView()) : nullptr;
}

// Runs until the pre-intro's warning rests, then confirms it with a tap on
// its ok button; false when it never came.
bool confirmPreIntro(GpuRenderer& renderer, const std::function<void()>& atWarning = {})
{
    auto resting = [] {
        StageView_01_PreIntro* scene = preIntro();
        PopupAlert* popup = scene ? scene->dataOverrideWarningPopup() : nullptr;
        return popup && popup->isVisible() && !popup->slide().isSliding();
    };
    for (int i = 0; i < 1000 && !resting(); ++i)
        Clock::instance().advance(16);
    if (!resting())
        return false;
    if (atWarning)
        atWarning();
    const DisplayObject& ok = *preIntro()->dataOverrideWarningPopup()->okButton();
    PointerDriver(renderer.stage()).click(ok.mapRectToScene(ok.contentBounds()).center());
    for (int i = 0; i < 200 && !preIntro()->waitsForUserInteraction(); ++i)
        Clock::instance().advance(16);
    return preIntro()->waitsForUserInteraction();
}

bool renderPreIntro(const QString& quality, QSizeF size, const QString& out)
{
    WizardSceneRun wizard(quality, size);
    wizard.start(StageTransitionDAO::ST01_PREINTRO);
    GpuRenderer& renderer = wizard.renderer();
    const QString name = out + "/" + quality + (size.width() < 1000 ? "-phone" : "-tablet") + "-preIntro";
    bool warning = false;
    const bool confirmed = confirmPreIntro(renderer, [&] { warning = renderer.snapshot().save(name + "-warning.png"); });
    const bool waiting = confirmed && renderer.snapshot().save(name + ".png");
    return warning && waiting;
}

bool render(const QString& quality, QSizeF size, const QString& out)
{
    WizardSceneRun wizard(quality, size);
    // The pet stage, whose scenes have their pictures.
    wizard.start(StageTransitionDAO::ST03_PET);
    GpuRenderer& renderer = wizard.renderer();
    WizardMainViewGpu* root = &wizard.root();
    if (!wizard.reachInteractive(StageTransitionDAO::ST03_PET))
        return false;
    advance(200);
    const bool stage = renderer.snapshot().save(out + "/" + quality + "-stage.png");
    root->setStageModal(true);
    advance(320);
    const bool blur = renderer.snapshot().save(out + "/" + quality + "-blur.png");
    root->setStageModal(false);
    advance(720);
    PolaroidManager::getInstance().takePicture(45);
    advance(1480);
    const bool photo = renderer.snapshot().save(out + "/" + quality + "-photo.png");
    advance(1400);
    for (quint32 price : {120, 0}) {
        PolaroidManager::getInstance().takePicture(price);
        advance(2800);
    }
    auto* pile = root->addChild(new DisplayObject());
    PolaroidManager::getInstance().showPolaroidCollection(pile, QPointF(size.width() / 2, size.height() / 2));
    advance(2900);
    const bool collection = renderer.snapshot().save(out + "/" + quality + "-pile.png");
    return stage && blur && photo && collection;
}

} // namespace

int main(int argc, char** argv)
{
    HeadlessToolApp app(argc, argv, HeadlessToolApp::Storage::Scratch);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: quorb-wizard-render OUTDIR [PACKAGE_DIR]\n");
        return 2;
    }
    WizardSceneRun::prepare(args.size() > 2 ? args[2] : QStringLiteral(QUORB_WIZARD_PACKAGE_DIR));
    QDir().mkpath(args[1]);
    // Phone in landscape and a wide tablet: both wider than the design.
    bool ok = render("lo", QSizeF(844, 390), args[1]) && render("hi", QSizeF(1600, 820), args[1]);
    for (const char* quality : {"lo", "hi"})
        for (QSizeF size : {QSizeF(844, 390), QSizeF(1180, 820)})
            ok = renderPreIntro(quality, size, args[1]) && ok;
    return ok ? 0 : 1;
}
