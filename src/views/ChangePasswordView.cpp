/*
 * Sets up the password form for a password change and turns its actions into
 * ChangePasswordViewEvent events. Errors are shown and cleared from outside through showError()
 * and clearError().
 */
#include "views/ChangePasswordView.h"

#include "shell/DialogUtil.h"
#include "views/components/login/ChangePasswordViewEvent.h"
#include "views/components/login/LoginInputField.h"

ChangePasswordView::ChangePasswordView(bool smartphone)
    : PasswordForm(smartphone, true, {67, 30, 54, 24, 28, 50, 107, 31, 0})
{
    build();
}

// The text goes to the alert; the field is only marked invalid.
void ChangePasswordView::showError(const QString& text)
{
    currentPasswordInput()->setIsValid(false);
    DialogUtil::showAlert(getString(QStringLiteral("@strings/dialogHintTitle")), text);
}

// Undoes the mark of showError() and also empties the field's own error text.
void ChangePasswordView::clearError()
{
    currentPasswordInput()->setIsValid(true);
    currentPasswordInput()->setErrorText(QString());
}

void ChangePasswordView::sendNext(const QString& currentPassword, const QString& newPassword)
{
    dispatchEvent(ChangePasswordViewEvent(ChangePasswordViewEvent::NEXT_CLICK, currentPassword, newPassword));
}

void ChangePasswordView::sendCancel()
{
    dispatchEvent(ChangePasswordViewEvent(ChangePasswordViewEvent::CANCEL_CLICK));
}
