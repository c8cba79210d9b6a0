/*
 * Sets up the invite-code form for registration and turns its two actions into AuthUserViewEvent
 * events; the form itself is the base class's work.
 */
#include "views/AuthUserView.h"

#include "views/components/login/AuthUserViewEvent.h"

namespace {
const QList<int> PADDING = {67, 30, 48, 36, 79, 0};
const QList<int> PADDING_WITH_CANCEL = {67, 30, 48, 36, 90, 45, 0};
}

AuthUserView::AuthUserView(bool smartphone, bool multiDevice)
    : InviteCodeForm(smartphone, multiDevice, multiDevice ? PADDING_WITH_CANCEL : PADDING), _multiDevice(multiDevice)
{
    // Called here and not in the base constructor, where virtual calls would not yet reach this
    // class's overrides.
    build();
}

void AuthUserView::sendNext(const QString& loginName, const QString& inviteCode)
{
    dispatchEvent(AuthUserViewEvent(AuthUserViewEvent::AUTH_USER_CLICK, loginName, inviteCode));
}

void AuthUserView::sendCancel()
{
    dispatchEvent(AuthUserViewEvent(AuthUserViewEvent::CANCEL_CLICK));
}
