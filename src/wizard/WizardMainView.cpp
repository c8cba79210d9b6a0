/*
 * Runs the GPU renderer's life from opening to teardown. reInitStage() creates and starts the
 * renderer, whose ROOT_CREATED notice leads to onRootCreated(), where the root's events are wired
 * up and the wizard begins. Leaving hides the scene and reports an outcome; removal from the
 * display list then marks the view dirty, and the disposal follows once the app is active. Calls
 * meant for the root do nothing while there is none.
 */
#include "wizard/WizardMainView.h"

#include "calculator/pdf/PDFCreationEvent.h"
#include "platform/ErrorReporter.h"
#include "platform/GpuRenderer.h"
#include "platform/Stage.h"
#include "platform/StageView.h"
#include "shell/NavigationEvent.h"
#include "shell/TimeTravelEvent.h"
#include "wizard/FontManager.h"
#include "wizard/WizardMainViewEvent.h"
#include "wizard/WizardMainViewGpu.h"
#include "wizard/WizardMainViewGpuEvent.h"


WizardMainView::WizardMainView()
{
    setObjectName(QStringLiteral("WizardMainView"));
    // Removal hides the scene at once but leaves the teardown to scheduleDispose(), as the removal
    // may stem from one of the scene's own events.
    addEventListener(REMOVED_FROM_STAGE, [this](const Event&) {
        _dirty = true;
        if (_gpuRenderer)
            _gpuRenderer->setVisible(false);
        scheduleDispose();
    });
    connect(&_presence, &WindowPresence::inViewChanged, this, [this](bool inView) {
        if (inView)
            onActivate();
        else if (_active)
            onDeactivate();
    });
}

WizardMainView::~WizardMainView()
{
    // Listeners go first, so nothing the root sends during its teardown reaches a view that is
    // being destroyed.
    _rootListeners.clear();
    _rendererListeners.clear();
    if (root())
        root()->dispose();
}

WizardMainViewGpu* WizardMainView::root() const
{
    // The cast holds because the factory given to the renderer in reInitStage() creates a
    // WizardMainViewGpu.
    return _gpuRenderer ? static_cast<WizardMainViewGpu*>(_gpuRenderer->root()) : nullptr;
}

void WizardMainView::reInitStage()
{
    if (_gpuRenderer)
        return;
    // Clears what an earlier visit left behind and resets the flag, so a disposal still waiting on
    // the clock finds nothing to do and spares the new renderer.
    if (_dirty)
        dispose();
    // Without its packaged faces the wizard does not start: the error's
    // message reaches the user as an uncaught one, and the visit ends.
    if (!ErrorReporter::guard(&FontManager::registerFonts)) {
        leave(WizardMainViewEvent::WIZARD_LOAD_FAILED);
        return;
    }
    StageView* appView = nullptr;
    QSizeF size(1, 1);
    if (::Stage* native = stage()) {
        size = native->stageSize();
        if (!native->views().isEmpty())
            appView = qobject_cast<StageView*>(native->views().first());
    }
    _presence.watch(appView ? appView->window() : nullptr);
    _gpuRenderer = std::make_unique<GpuRenderer>(size, [] { return std::make_unique<WizardMainViewGpu>(); }, appView);
    // Listened for before start(), so the notice cannot be missed however early the root is made.
    _rendererListeners.listen(*_gpuRenderer, GpuRenderer::ROOT_CREATED, [this](const Event&) { onRootCreated(); });
    _gpuRenderer->start();
    _gpuRenderer->setVisible(true);
}

void WizardMainView::onRootCreated()
{
    _rendererListeners.clear();
    WizardMainViewGpu* gpu = root();
    using E = WizardMainViewGpuEvent;
    _rootListeners.listen(*gpu, E::EXIT, [this](const Event&) { leave(WizardMainViewEvent::WIZARD_EXIT); });
    _rootListeners.listen(*gpu, E::EXIT_ON_WIZARD_FINISHED, [this](const Event&) { leave(WizardMainViewEvent::WIZARD_COMPLETE); });
    _rootListeners.listen(*gpu, E::LOAD_FAILED, [this](const Event&) { leave(WizardMainViewEvent::WIZARD_LOAD_FAILED); });
    _rootListeners.listen(*gpu, E::ON_BTN_SETTINGS, [this, gpu](const Event&) {
        // The listener must remove itself after one blur, but its id is known only once listen()
        // has returned; the shared pointer lets the handler read it later. Without the removal,
        // each press of the settings button would add another navigation event.
        auto id = std::make_shared<ListenerId>();
        *id = _rootListeners.listen(*gpu, E::ON_STAGE_BLUR_IN_COMPLETE, [this, id](const Event&) {
            _rootListeners.remove(*id);
            dispatchEvent(NavigationEvent(NavigationEvent::CALC_OVER_WIZARD, true, false));
        });
        setStageModal(true);
    });
    _rootListeners.listen(*gpu, E::PDF_CREATION_CAN_BE_STARTED,
                          [this](const Event&) { dispatchEvent(PDFCreationEvent(PDFCreationEvent::START_CREATION, true)); });
    _rootListeners.listen(*gpu, E::ON_START_TIME_TRAVEL, [this](const Event&) {
        dispatchEvent(TimeTravelEvent(TimeTravelEvent::ON_TIME_TRAVEL_START, true));
    });
    // The root must be initialised first: its startWizard() throws otherwise.
    gpu->initStage();
    startWizard();
}

void WizardMainView::startWizard()
{
    if (root())
        root()->startWizard();
}

void WizardMainView::setStageModal(bool b)
{
    if (root())
        root()->setStageModal(b);
}

void WizardMainView::pdfCreationHasFinished(bool success)
{
    if (root())
        root()->pdfCreationHasFinished(success);
}

void WizardMainView::leave(const QString& outcome)
{
    // The renderer is hidden, not disposed, since this runs inside a handler of the scene when the
    // root asked to leave.
    if (_gpuRenderer)
        _gpuRenderer->setVisible(false);
    dispatchEvent(WizardMainViewEvent(outcome));
}

void WizardMainView::onDeactivate()
{
    _active = false;
    if (!_gpuRenderer)
        return;
    // The root hears of the pause before the renderer stops.
    if (root())
        root()->onStageDeactivated();
    _gpuRenderer->stop();
}

void WizardMainView::onActivate()
{
    _active = true;
    if (_gpuRenderer) {
        // Under the modal blur the scene stays frozen until the blur-out.
        if (!root() || !root()->stageFrozen())
            _gpuRenderer->start();
        if (root())
            root()->onStageActivated();
    }
    // Picks up a disposal that was put off because the view was left while the app was inactive.
    scheduleDispose();
}

// A disposal waits for the app to be active and for the next turn of the
// clock, so it never runs inside a handler of the scene it tears down.
void WizardMainView::scheduleDispose()
{
    if (!_dirty || !_active || Clock::instance().isPending(_pendingDispose))
        return;
    // Both flags are checked again when the call runs, because the app may have gone inactive or
    // dispose() may have run in the meantime. In the first case onActivate() schedules it anew.
    _pendingDispose = Clock::instance().delayedCall(0, [this] {
        if (_dirty && _active)
            dispose();
    }, this);
}

void WizardMainView::dispose()
{
    // A view that has not been left is not torn down, so a stray or repeated call has no effect.
    if (!_dirty)
        return;
    _rendererListeners.clear();
    _rootListeners.clear();
    if (_gpuRenderer) {
        // The root releases its scene while the renderer that owns it still exists; the renderer
        // goes last.
        if (WizardMainViewGpu* gpu = root())
            gpu->dispose();
        _gpuRenderer->setVisible(false);
        _gpuRenderer.reset();
    }
    _dirty = false;
}
