/*
 * Gives PasswordForm its row paddings and passes on only the new password; the current one is
 * ignored.
 */
#include "views/SetPasswordView.h"

#include "views/components/login/SetPasswordViewEvent.h"

SetPasswordView::SetPasswordView(bool smartphone) : PasswordForm(smartphone, false, {67, 30, 39, 28, 50, 69, 0})
{
    build();
}

void SetPasswordView::sendNext(const QString&, const QString& newPassword)
{
    dispatchEvent(SetPasswordViewEvent(SetPasswordViewEvent::NEXT_CLICK, newPassword));
}
