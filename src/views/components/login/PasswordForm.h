#pragma once

#include "views/components/login/LoginViewBase.h"

class LoginInputField;
class TextField;
class UIStateButton;
class ValidationIndicator;

// The form of a new password, with the rules shown live: the set-password
// form, and the change-password form, which also asks for the current
// password and can be cancelled. Next is enabled while the new password
// meets every rule; it sends only when the confirmation matches exactly,
// otherwise both inputs turn invalid with the mismatch error under the
// confirmation until one of them is edited again.
class PasswordForm : public LoginViewBase
{
    Q_OBJECT

public:
    static constexpr int VALIDATON_LEFT_PADDING = 28;

    LoginInputField* currentPasswordInput() const { return _currentPassword; }
    LoginInputField* newPasswordInput() const { return _newPassword; }
    LoginInputField* confirmationInput() const { return _confirmation; }
    ValidationIndicator* ruleIndicator() const { return _indicator; }
    UIStateButton* nextButton() const { return _nextButton; }
    UIStateButton* cancelButton() const { return _cancelButton; }
    bool showsMismatch() const { return _mismatch; }

    void clearText() override;

protected:
    // The change form has the current-password input and Cancel.
    PasswordForm(bool smartphone, bool changeForm, QList<int> padding);

    virtual void sendNext(const QString& currentPassword, const QString& newPassword) = 0;
    virtual void sendCancel() {}

    // Builds the form and starts listening; the end of the derived constructor.
    void build();

    Elements getUIElements() override;
    QList<int> getUIElementsPadding() override;
    void onResize() override;
    void onPosition() override;

private:
    void onEdit();
    void onNext();
    void showMismatch(bool shown);

    bool _changeForm;
    QList<int> _padding;
    bool _mismatch = false;
    TextField* _title = nullptr;
    TextField* _description = nullptr;
    LoginInputField* _currentPassword = nullptr;
    LoginInputField* _newPassword = nullptr;
    ValidationIndicator* _indicator = nullptr;
    LoginInputField* _confirmation = nullptr;
    UIStateButton* _nextButton = nullptr;
    UIStateButton* _cancelButton = nullptr;
    ListenerScope _listeners;
};
