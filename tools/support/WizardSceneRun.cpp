#include "WizardSceneRun.h"

#include "DemoUsers.h"
#include "HeadlessToolApp.h"
#include "WizardToolSupport.h"
#include "platform/Clock.h"
#include "platform/GpuRenderer.h"
#include "wizard/FontManager.h"
#include "wizard/WizardDAO.h"
#include "wizard/WizardDataProvider.h"
#include "wizard/WizardMainViewGpu.h"
#include "wizard/WizardResolutionProvider.h"
#include "wizard/gui/GUI.h"
#include "wizard/gui/GUIEvent.h"
#include "wizard/stageComponents/Human.h"
#include "wizard/stageManager/Stage.h"
#include "wizard/stageManager/StageAI.h"
#include "wizard/stageManager/StageManager.h"
#include "wizard/stageViews/StageView_Base.h"

#include <QCoreApplication>

namespace {

// A demo user whose picks all have a price above 0.
const QString DEMO_LOGIN = QStringLiteral("nwdemo");

} // namespace

void WizardSceneRun::prepare(const QString& packageDir)
{
    HeadlessToolApp::loadBrand();
    FontManager::registerFonts();
    wizardtool::installPackage(packageDir);
}

WizardSceneRun::WizardSceneRun(const QString& quality, QSizeF stageSize) : _quality(quality), _stageSize(stageSize)
{
    _service.setup(DemoUsers::record(DEMO_LOGIN));
    WizardDataProvider::getInstance().setQuorbService(&_service);
    WizardDataProvider::getInstance().setWizardDAO(std::make_shared<WizardDAO>());
}

WizardSceneRun::~WizardSceneRun()
{
    if (_root) {
        _root->dispose();
        Clock::instance().advance(FRAME_MS); // the disposed stage's delayed calls run out
    }
    _renderer.reset();
    WizardDataProvider::getInstance().setQuorbService(nullptr);
    WizardDataProvider::getInstance().setWizardDAO(nullptr);
}

void WizardSceneRun::start(const QString& firstStageId)
{
    WizardResolutionProvider::getInstance().setAssetPackageSizeToUse(_quality);
    _renderer = std::make_unique<GpuRenderer>(_stageSize, [] { return std::make_unique<WizardMainViewGpu>(); }, nullptr);
    _renderer->start();
    step(); // the root is made on the next turn of the clock
    _root = static_cast<WizardMainViewGpu*>(_renderer->root());
    _root->initStage();
    _root->startWizard(firstStageId);
}

void WizardSceneRun::step()
{
    Clock::instance().advance(FRAME_MS);
    // The app's event loop deletes what the frame let go of (a clip that
    // ended, a stage's last display objects) before the next frame; without
    // it, every stage's pictures would stay held to the end of the run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool WizardSceneRun::runUntil(const std::function<bool()>& done, qint64 maxMs, const std::function<void()>& eachFrame)
{
    for (qint64 t = 0; t < maxMs; t += FRAME_MS) {
        if (done())
            return true;
        step();
        if (eachFrame)
            eachFrame();
    }
    return done();
}

void WizardSceneRun::render(QImage& into) const
{
    _renderer->renderInto(into);
}

QImage WizardSceneRun::snapshot() const
{
    return _renderer->snapshot();
}

StageView_Base* WizardSceneRun::scene()
{
    if (!StageManager::exists() || !StageManager::getInstance().currentStage())
        return nullptr;
    return dynamic_cast<StageView_Base*>(StageManager::getInstance().currentStage()->stageView());
}

QString WizardSceneRun::sceneStageId()
{
    StageView_Base* view = scene();
    return view ? view->stageInitDAO()->stageIdStr : QString();
}

bool WizardSceneRun::reachInteractive(const QString& stageId, qint64 maxMs)
{
    const bool reached = runUntil([&] {
        StageView_Base* view = scene();
        return view && view->stageInitDAO()->stageIdStr == stageId && view->stageIsInInteractionMode()
               && StageAI::exists() && StageAI::getInstance().human()
               && StageAI::getInstance().human()->upperBodyAnimState() == QLatin1String("idle")
               && view->gui_lastScrollState().isEmpty();
    }, maxMs);
    if (reached)
        runUntil([] { return false; }, 600); // the controls slide in after the character
    return reached;
}

void WizardSceneRun::tap(const QString& guiEventType, const QVariant& data)
{
    if (StageAI::exists() && StageAI::getInstance().gui())
        StageAI::getInstance().gui()->dispatchEvent(GUIEvent(guiEventType, false, false, data));
}
