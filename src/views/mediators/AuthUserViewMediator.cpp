/*
 * Passes the login name and code from the form's click to the inherited onSubmit(), and a cancel
 * to onCancel(); both steps live in InviteCodeMediator.
 */
#include "views/mediators/AuthUserViewMediator.h"

#include "views/components/login/AuthUserViewEvent.h"

AuthUserViewMediator::AuthUserViewMediator() : InviteCodeMediator(true) {}

void AuthUserViewMediator::onRegister()
{
    addViewListener(AuthUserViewEvent::AUTH_USER_CLICK, [this](const Event& e) {
        const auto& click = *e.as<AuthUserViewEvent>();
        onSubmit(click.loginName(), click.apiKey());
    });
    addViewListener(AuthUserViewEvent::CANCEL_CLICK, [this](const Event&) { onCancel(); });
}
