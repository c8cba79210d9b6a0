/*
 * Hands the login name and code from the confirm click to the inherited onSubmit(), and a cancel
 * to onCancel(), so that the sequence itself stays in InviteCodeMediator.
 */
#include "views/mediators/ConfirmIdentityViewMediator.h"

#include "views/components/login/ConfirmIdentityViewEvent.h"

ConfirmIdentityViewMediator::ConfirmIdentityViewMediator() : InviteCodeMediator(false) {}

void ConfirmIdentityViewMediator::onRegister()
{
    addViewListener(ConfirmIdentityViewEvent::CONFIRM_IDENTITY_CLICK, [this](const Event& e) {
        const auto& click = *e.as<ConfirmIdentityViewEvent>();
        onSubmit(click.loginName(), click.apiKey());
    });
    addViewListener(ConfirmIdentityViewEvent::CANCEL_CLICK, [this](const Event&) { onCancel(); });
}
