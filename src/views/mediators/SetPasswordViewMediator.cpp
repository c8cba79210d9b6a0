/*
 * Hands a newly chosen password to the registration sequence and keeps the form covered until that
 * sequence answers.
 */
#include "views/mediators/SetPasswordViewMediator.h"

#include "shell/CredentialsModel.h"
#include "shell/SecurityEvent.h"
#include "views/SetPasswordView.h"
#include "views/components/login/SetPasswordViewEvent.h"

void SetPasswordViewMediator::onRegister()
{
    addViewListener(SetPasswordViewEvent::NEXT_CLICK, [this](const Event& e) {
        // The request event carries no password, so the model has to hold it before the dispatch.
        inject<CredentialsModel>().setPassword(e.as<SetPasswordViewEvent>()->password());
        // Up before the request: the sequence may answer before it returns.
        view<SetPasswordView>().showIdleLoader();
        dispatch(SecurityEvent(SecurityEvent::PERSIST_USER_REQUEST));
    });
    // Success and failure both have to uncover the form.
    for (const QString& answer :
         {SecurityEvent::PERSIST_USER_SUCCESS_RESPONSE, SecurityEvent::PERSIST_USER_FAIL_RESPONSE})
        addContextListener(answer, [this](const Event&) { view<SetPasswordView>().hideIdleLoader(); });
}
