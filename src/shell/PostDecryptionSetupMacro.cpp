#include "shell/PostDecryptionSetupMacro.h"

#include "calculator/pdf/PDFEvaluateAccessCommand.h"
#include "content/CreateReplacementMapCommand.h"
#include "content/EvaluateVideoAccessCommand.h"
#include "content/EvaluateWizardAccessCommand.h"
#include "content/LoadVideoPropertiesCommand.h"
#include "security/LoadMenuDataCommand.h"
#include "services/InitializeQuorbServiceCommand.h"
#include "services/QuorbService.h"
#include "shell/ApplicationEvent.h"
#include "shell/ApplicationMessageEvent.h"
#include "shell/Debug.h"
#include "shell/whitelabel/WhiteLabelContext.h"
#include "wizard/WizardDataProvider.h"

void PostDecryptionSetupMacro::prepare()
{
    WizardDataProvider::getInstance().setQuorbService(&inject<QuorbService>());
    Debug::info(this, QStringLiteral("prepare"));
    addCommand<InitializeQuorbServiceCommand>();
    addCommand<CreateReplacementMapCommand>();
    addCommand<LoadVideoPropertiesCommand>();
    addCommand<LoadMenuDataCommand>();
    addCommand<EvaluateWizardAccessCommand>();
    addCommand<EvaluateVideoAccessCommand>();
    addCommand<PDFEvaluateAccessCommand>();
    addCompletionListener([this](bool success) { onComplete(success); });
}

void PostDecryptionSetupMacro::onComplete(bool success)
{
    Debug::info(this, success ? QStringLiteral("done") : QStringLiteral("done with a failed step"));
    if (success)
        dispatch(ApplicationEvent(ApplicationEvent::POST_DECRYPTION_SETUP_COMPLETE, true));
    else
        dispatch(ApplicationMessageEvent(ApplicationMessageEvent::SHOW_ALERT,
                                         WhiteLabelContext::instance().getString(FAILURE_MESSAGE_ID)));
}
