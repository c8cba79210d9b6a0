#pragma once

#include "views/components/login/LoginViewBase.h"

class LoginInputField;
class TextField;
class UIStateButton;

// The form of the registration and the forgotten-password road: login name
// and invite code, the Next button and, where the road can be left, Cancel.
class InviteCodeForm : public LoginViewBase
{
    Q_OBJECT

public:
    // Both inputs invalid, the text under the invite-code input.
    void showError(const QString& text);
    void clearError();

    LoginInputField* loginNameInput() const { return _loginName; }
    LoginInputField* inviteCodeInput() const { return _inviteCode; }
    UIStateButton* nextButton() const { return _nextButton; }
    // Null when the form has none.
    UIStateButton* cancelButton() const { return _cancelButton; }

protected:
    // `padding` holds the gaps with or without the Cancel button.
    InviteCodeForm(bool smartphone, bool withCancel, QList<int> padding);

    // Sends the form's own event.
    virtual void sendNext(const QString& loginName, const QString& inviteCode) = 0;
    virtual void sendCancel() = 0;

    // Builds the form and starts listening; the end of the derived constructor.
    void build();

    Elements getUIElements() override;
    QList<int> getUIElementsPadding() override;
    void onResize() override;

private:
    void updateButton();
    void onNext();

    bool _withCancel;
    QList<int> _padding;
    TextField* _title = nullptr;
    TextField* _description = nullptr;
    LoginInputField* _loginName = nullptr;
    LoginInputField* _inviteCode = nullptr;
    UIStateButton* _nextButton = nullptr;
    UIStateButton* _cancelButton = nullptr;
    ListenerScope _listeners;
};
