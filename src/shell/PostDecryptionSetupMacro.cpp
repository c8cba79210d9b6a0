/*
 * Builds the post-login sequence from the context's registered steps and decides what follows when
 * it ends. prepare() adds the steps and a completion listener; onComplete() then sends one closing
 * event, after an alert if a step failed.
 */
#include "shell/PostDecryptionSetupMacro.h"

#include "shell/ApplicationContext.h"
#include "shell/ApplicationEvent.h"
#include "shell/ApplicationMessageEvent.h"
#include "services/QuorbService.h"
#include "shell/Debug.h"
#include "shell/SecurityEvent.h"
#include "shell/SequenceSteps.h"
#include "shell/whitelabel/WhiteLabelContext.h"

void PostDecryptionSetupMacro::prepare()
{
    const SequenceSteps& steps = inject<ApplicationContext>().postDecryptionSteps();
    steps.prepare(injector());
    Debug::info(this, QStringLiteral("prepare"));
    for (const auto& step : steps.steps())
        addStep(step.value.factory, step.value.named);
    addCompletionListener([this](bool success) { onComplete(success); });
}

void PostDecryptionSetupMacro::onComplete(bool success)
{
    Debug::info(this, success ? QStringLiteral("done") : QStringLiteral("done with a failed step"));
    if (success) {
        dispatch(ApplicationEvent(ApplicationEvent::POST_DECRYPTION_SETUP_COMPLETE, true));
        return;
    }
    dispatch(ApplicationMessageEvent(ApplicationMessageEvent::SHOW_ALERT,
                                     WhiteLabelContext::instance().getString(FAILURE_MESSAGE_ID)));
    // Whether the service was set up, not which step failed, decides between staying logged in and
    // logging out.
    if (inject<QuorbService>().isSetUp())
        dispatch(ApplicationEvent(ApplicationEvent::POST_DECRYPTION_SETUP_INCOMPLETE, true));
    else
        dispatch(SecurityEvent(SecurityEvent::LOGOUT_REQUEST, true));
}
