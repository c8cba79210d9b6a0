#include "wizard/WizardMainViewMediator.h"

#include "calculator/pdf/PDFCreationEvent.h"
#include "content/VideoModel.h"
#include "shell/ApplicationModel.h"
#include "shell/NavigationEvent.h"
#include "shell/TimeTravelEvent.h"
#include "shell/VideoClipEvent.h"
#include "shell/ViewController.h"
#include "wizard/WizardMainView.h"

void WizardMainViewMediator::onRegister()
{
    addViewListener(TimeTravelEvent::ON_TIME_TRAVEL_START, [this](const Event&) {
        dispatch(TimeTravelEvent(TimeTravelEvent::ON_TIME_TRAVEL_START, true));
    });
    addViewListener(PDFCreationEvent::START_CREATION,
                    [this](const Event&) { dispatch(PDFCreationEvent(PDFCreationEvent::START_CREATION)); });
    addViewListener(WizardMainView::WIZARD_COMPLETE, [this](const Event&) { onWizardComplete(); });
    addViewListener(WizardMainView::WIZARD_EXIT,
                    [this](const Event&) { dispatch(NavigationEvent::switchTo(NavigationEvent::TARGET_DASHBOARD)); });
    addContextListener(NavigationEvent::STAGE_ROTATED_LANDSCAPE_WIZARD,
                       [this](const Event&) { view<WizardMainView>().reInitStage(); });
    addContextListener(NavigationEvent::SWITCH_VIEW, [this](const Event& e) {
        if (e.as<NavigationEvent>()->to() == NavigationEvent::TARGET_WIZARD && viewComponent().isOnStage())
            view<WizardMainView>().reInitStage();
    });
}

// Switching away destroys this mediator, so the switch is the last thing done.
void WizardMainViewMediator::onWizardComplete()
{
    using N = NavigationEvent;
    if (inject<ViewController>().referral() != N::REF_PERSONAL_CONSULTATION) {
        dispatch(N::switchTo(N::TARGET_DASHBOARD));
    } else if (inject<ApplicationModel>().showDeferredCompensationVideo()) {
        dispatch(VideoClipEvent(VideoClipEvent::PLAY, VideoModel::VIDEO_DEFERRED_COMPENSATION));
        dispatch(N::switchTo(N::TARGET_PLAYER));
    } else {
        dispatch(N::switchTo(N::TARGET_VIDEO_OVERVIEW));
    }
}
