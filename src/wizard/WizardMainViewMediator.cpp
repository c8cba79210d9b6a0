/*
 * Translates the wizard view's events into new events on the application bus, and bus events into
 * calls on the view. Everything is wired in onRegister(); beyond those listeners the class holds
 * no state of its own. The injected controller and model are asked only when the wizard completes,
 * so the exit taken depends on their values at that moment.
 */
#include "wizard/WizardMainViewMediator.h"

#include "calculator/pdf/PDFCreationEvent.h"
#include "content/VideoModel.h"
#include "shell/ApplicationMessageEvent.h"
#include "shell/ApplicationModel.h"
#include "shell/NavigationEvent.h"
#include "shell/TimeTravelEvent.h"
#include "shell/VideoClipEvent.h"
#include "shell/ViewController.h"
#include "shell/whitelabel/WhiteLabelContext.h"
#include "wizard/WizardMainView.h"
#include "wizard/WizardMainViewEvent.h"

void WizardMainViewMediator::onRegister()
{
    using N = NavigationEvent;
    addViewListener(TimeTravelEvent::ON_TIME_TRAVEL_START,
                    [this](const Event&) { dispatch(TimeTravelEvent(TimeTravelEvent::ON_TIME_TRAVEL_START, false)); });
    addViewListener(PDFCreationEvent::START_CREATION,
                    [this](const Event&) { dispatch(PDFCreationEvent(PDFCreationEvent::START_CREATION)); });
    addViewListener(N::CALC_OVER_WIZARD, [this](const Event&) { dispatch(N(N::CALC_OVER_WIZARD, true, false)); });
    addViewListener(WizardMainViewEvent::WIZARD_COMPLETE, [this](const Event&) { onWizardComplete(); });
    addViewListener(WizardMainViewEvent::WIZARD_EXIT, [this](const Event&) { dispatch(N::switchTo(N::TARGET_DASHBOARD)); });
    // The alert is dispatched before the switch for the same reason as in onWizardComplete():
    // nothing may follow the switch.
    addViewListener(WizardMainViewEvent::WIZARD_LOAD_FAILED, [this](const Event&) {
        const QString text = WhiteLabelContext::instance().getResource(QStringLiteral("@strings/wizardLoadFailed")).toString();
        dispatch(ApplicationMessageEvent(ApplicationMessageEvent::SHOW_ALERT, text));
        dispatch(N::switchTo(N::TARGET_DASHBOARD));
    });
    addContextListener(PDFCreationEvent::CREATION_COMPLETE,
                       [this](const Event& e) {
                           // An event that is not a PDFCreationEvent counts as a success; only one
                           // whose success() is false reaches the view as a failure.
                           const auto* complete = e.as<PDFCreationEvent>();
                           view<WizardMainView>().pdfCreationHasFinished(!complete || complete->success());
                       });
    addContextListener(N::WIZARD_OFFCANVAS_CLOSED, [this](const Event&) { view<WizardMainView>().unblur(); });
    addContextListener(N::STAGE_ROTATED_LANDSCAPE_WIZARD, [this](const Event&) { view<WizardMainView>().reInitStage(); });
    // A switch to the wizard sets the stage up again only if the view is already on the stage;
    // switches to other targets are ignored here.
    addContextListener(N::SWITCH_VIEW, [this](const Event& e) {
        if (e.as<N>()->to() == N::TARGET_WIZARD && viewComponent().isOnStage())
            view<WizardMainView>().reInitStage();
    });
}

// Switching away destroys this mediator, so the switch is the last thing done.
void WizardMainViewMediator::onWizardComplete()
{
    using N = NavigationEvent;
    // The referral is tested first, so the video flag matters only within the personal
    // consultation. With the flag set, the clip is announced and then the player is opened;
    // without it the overview opens and no clip event is sent.
    if (inject<ViewController>().referral() != N::REF_PERSONAL_CONSULTATION) {
        dispatch(N::switchTo(N::TARGET_DASHBOARD));
    } else if (inject<ApplicationModel>().showDeferredCompensationVideo()) {
        dispatch(VideoClipEvent(VideoClipEvent::PLAY, VideoModel::VIDEO_DEFERRED_COMPENSATION));
        dispatch(N::switchTo(N::TARGET_PLAYER));
    } else {
        dispatch(N::switchTo(N::TARGET_VIDEO_OVERVIEW));
    }
}
