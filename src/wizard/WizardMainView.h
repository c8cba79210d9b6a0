#pragma once

#include "platform/Clock.h"
#include "platform/DisplayObject.h"
#include "platform/ListenerScope.h"
#include "wizard/WindowPresence.h"

#include <memory>

class GpuRenderer;
class WizardMainViewGpu;

// The wizard's screen (target 0xFF0007) in the app's display list. It draws
// nothing itself: it owns the GPU renderer on which the wizard runs, beneath
// the app's display list, starts it when the wizard opens, stops it while
// the app is in the background, disposes it when the user has left, and
// turns the GPU root's notices into app events: "WIZARD_COMPLETE",
// "WIZARD_EXIT", "WIZARD_LOAD_FAILED", "calcOverWizard", "startCreation"
// and "onTimeTravelStart".
//
// The GPU scene is never disposed inside one of its own handlers: the
// disposal runs on the next turn of the app's clock.
class WizardMainView : public DisplayObject
{
    Q_OBJECT

public:
    WizardMainView();
    ~WizardMainView() override;

    void reInitStage();
    void startWizard();
    void setStageModal(bool b);
    void unblur() { setStageModal(false); }
    // The PDF report is done; `success` is false when a step of it failed.
    void pdfCreationHasFinished(bool success);
    void dispose();

    GpuRenderer* renderer() const { return _gpuRenderer.get(); }
    WizardMainViewGpu* root() const;

    // The native stage's lifecycle: the wizard out of view (the app in the
    // background, its window minimised or hidden) and back in view.
    void onDeactivate();
    void onActivate();

private:
    void onRootCreated();
    void leave(const QString& outcome);
    void scheduleDispose();

    WindowPresence _presence;
    std::unique_ptr<GpuRenderer> _gpuRenderer;
    bool _dirty = false;
    bool _active = true;
    Clock::CallId _pendingDispose = 0;
    ListenerScope _rootListeners;
    ListenerScope _rendererListeners;
};
