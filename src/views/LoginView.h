#pragma once

#include "shell/DeviceUtil.h"
#include "views/components/login/LoginViewBase.h"
#include "views/components/login/PasswordRules.h"

#include <memory>

class CapsLockState;
class LoginInputField;
class TextField;
class UIStateButton;

// The login form: login name and password, a caps-lock warning, the
// forgotten-password link (and, with several devices per user, the register
// link) and the login button. It checks no password rule.
class LoginView final : public LoginViewBase
{
    Q_OBJECT

public:
    static constexpr int MIN_PASSWORD_LENGTH = PasswordRules::MIN_LENGTH;
    static constexpr qint64 ENTER_SUBMIT_DELAY_MS = 100;
    // The link target of the register link; every other link is the
    // forgotten-password link.
    static inline const QString REGISTER_LINK = QStringLiteral("register");

    explicit LoginView(bool smartphone = DeviceUtil::isSmartphone(), bool multiDevice = false);
    ~LoginView() override;

    bool isMultiDevice() const { return _multiDevice; }

    // Both inputs invalid, the text under the password input.
    void showError(const QString& text);
    void clearError();

    LoginInputField* loginNameInput() const { return _loginName; }
    LoginInputField* passwordInput() const { return _password; }
    UIStateButton* loginButton() const { return _loginButton; }
    TextField* capsLockWarning() const { return _capsLockWarning; }
    TextField* forgotPasswordLink() const { return _forgotPasswordLink; }
    TextField* registerLink() const { return _registerLink; }
    bool capsLockOn() const;

protected:
    Elements getUIElements() override;
    QList<int> getUIElementsPadding() override;
    void onResize() override;
    void onPosition() override;

private:
    void updateButton();
    void submit();
    void onPasswordKey(quint32 keyCode);
    void listenToLink(TextField* link, const QString& textId);
    void onLinkClick(const QString& target);
    void showCapsLock(bool on);

    bool _multiDevice;
    TextField* _title = nullptr;
    TextField* _description = nullptr;
    LoginInputField* _loginName = nullptr;
    LoginInputField* _password = nullptr;
    TextField* _capsLockWarning = nullptr;
    TextField* _forgotPasswordLink = nullptr;
    TextField* _registerLink = nullptr;
    UIStateButton* _loginButton = nullptr;
    std::unique_ptr<CapsLockState> _capsLock;
    ListenerScope _listeners;
};
