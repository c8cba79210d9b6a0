/*
 * Sets up the invite-code form for confirming an identity and reports its two actions as
 * ConfirmIdentityViewEvent events, which carry the login name and invite code on confirmation.
 */
#include "views/ConfirmIdentityView.h"

#include "views/components/login/ConfirmIdentityViewEvent.h"

ConfirmIdentityView::ConfirmIdentityView(bool smartphone)
    : InviteCodeForm(smartphone, true, {67, 30, 48, 36, 79, 45, 0})
{
    build();
}

void ConfirmIdentityView::sendNext(const QString& loginName, const QString& inviteCode)
{
    dispatchEvent(ConfirmIdentityViewEvent(ConfirmIdentityViewEvent::CONFIRM_IDENTITY_CLICK, loginName, inviteCode));
}

void ConfirmIdentityView::sendCancel()
{
    dispatchEvent(ConfirmIdentityViewEvent(ConfirmIdentityViewEvent::CANCEL_CLICK));
}
