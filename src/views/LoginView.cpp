/*
 * Assembles the login form for the base class and turns typing, Enter and clicks into
 * LoginViewEvents. Ownership of the parts passes to the base class, while raw pointers kept here
 * let the listeners and layout hooks reach them. Changes in the two inputs switch the button on or
 * off, and submit() takes that state as its gate for both the button and the Enter key.
 */
#include "views/LoginView.h"

#include "platform/Clock.h"
#include "platform/KeyboardEvent.h"
#include "platform/PointerEvent.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "shell/components/UIStateButton.h"
#include "views/components/login/CapsLockState.h"
#include "views/components/login/HtmlText.h"
#include "views/components/login/LoginInputField.h"
#include "views/components/login/LoginViewEvent.h"

LoginView::LoginView(bool smartphone, bool multiDevice)
    : LoginViewBase(smartphone), _multiDevice(multiDevice),
      _capsLock(std::make_unique<CapsLockState>([this](bool on) { showCapsLock(on); }))
{
    // Must come first: the part pointers are null until getUIElements() has run, and both
    // showCapsLock() and the listeners below use them. It is called here and not by the base
    // constructor, where this class's overrides could not be reached yet.
    setUp();
    showCapsLock(_capsLock->isOn());

    for (LoginInputField* input : {_loginName, _password}) {
        _listeners.listen(*input, TextField::CHANGE, [this](const Event&) { updateButton(); });
        _listeners.listen(*input, UIInputTextField::TEXT_INPUT, [this](const Event&) { updateButton(); });
    }
    _listeners.listen(*_password, KeyboardEvent::KEY_DOWN,
                      [this](const Event& e) { onPasswordKey(static_cast<const KeyboardEvent&>(e).keyCode()); });
    _listeners.listen(*_loginButton, PointerEvent::CLICK, [this](const Event&) { submit(); });
    listenToLink(_forgotPasswordLink, QStringLiteral("@strings/loginForgotPasswordLabel"));
    if (_registerLink)
        listenToLink(_registerLink, QStringLiteral("@strings/loginRegisterLabel"));
    // Caps Lock is heard on the stage only while the form is shown.
    _listeners.listen(*this, ADDED_TO_STAGE, [this](const Event&) { _capsLock->watch(*stage()); });
    _listeners.listen(*this, REMOVED_FROM_STAGE, [this](const Event&) { _capsLock->unwatch(); });
}

LoginView::~LoginView() = default;

// The order of the elements is the order of the rows and must match getUIElementsPadding(). The
// raw pointers are taken before the moves, since each unique_ptr is empty afterwards.
LoginViewBase::Elements LoginView::getUIElements()
{
    auto title = makeTitle();
    auto description = makeDescription(QStringLiteral("@strings/loginParagraph"));
    auto loginName = makeInput(QStringLiteral("@strings/loginUserNameHint"), false, *title);
    auto password = makeInput(QStringLiteral("@strings/loginPasswordHint"), true, *title);
    auto capsLock = makeLabel(QStringLiteral("@strings/loginCapsLockWarning"));
    auto forgot = makeLabel(QStringLiteral("@strings/loginForgotPasswordLabel"));
    auto button = makeButton(QStringLiteral("@strings/loginNextButtonLabel"), false);
    _title = title.get();
    _description = description.get();
    _loginName = loginName.get();
    _password = password.get();
    _capsLockWarning = capsLock.get();
    _forgotPasswordLink = forgot.get();
    _loginButton = button.get();

    Elements elements;
    elements.push_back(std::move(title));
    elements.push_back(makeSubtitle(QStringLiteral("@strings/loginSubTitle")));
    elements.push_back(std::move(description));
    elements.push_back(std::move(loginName));
    elements.push_back(std::move(password));
    elements.push_back(std::move(capsLock));
    // Without several devices _registerLink stays null, so the constructor and onPosition() test
    // it before use.
    if (_multiDevice) {
        auto registerLink = makeLabel(QStringLiteral("@strings/loginRegisterLabel"));
        _registerLink = registerLink.get();
        elements.push_back(std::move(registerLink));
    }
    elements.push_back(std::move(forgot));
    elements.push_back(std::move(button));
    return elements;
}

// One number for each element, in the order of getUIElements(): nine with the register link, eight
// without it. The additional 45 is the register link's, so a new row needs a new number in both
// lists.
QList<int> LoginView::getUIElementsPadding()
{
    if (_multiDevice)
        return {67, 30, 119, 36, 20, 44, 45, 45, 0};
    return {67, 30, 119, 36, 20, 44, 45, 0};
}

void LoginView::onResize()
{
    fitToTitle(*_title, {_description, _loginName, _password, _loginButton});
}

void LoginView::onPosition()
{
    for (TextField* label : {_capsLockWarning, _registerLink, _forgotPasswordLink}) {
        if (label)
            centreUnder(*label, *_password);
    }
}

bool LoginView::capsLockOn() const
{
    return _capsLock->isOn();
}

// Both inputs are marked, while the text goes to the password input alone. The layout runs last so
// that it already sees the new text; clearError() undoes the same three settings.
void LoginView::showError(const QString& text)
{
    _loginName->setIsValid(false);
    _password->setIsValid(false);
    _password->setErrorText(text);
    relayout();
}

void LoginView::clearError()
{
    _loginName->setIsValid(true);
    _password->setIsValid(true);
    _password->setErrorText(QString());
    relayout();
}

// Both inputs must hold a text of the user's (a hint is no text).
void LoginView::updateButton()
{
    _loginButton->setEnabled(_loginName->hasValue() && _password->hasValue());
}

// The state is tested at the moment of sending, because the delayed call from Enter also ends
// here. If an input is emptied during those 100 ms, nothing is sent.
void LoginView::submit()
{
    if (!_loginButton->enabled())
        return;
    dispatchEvent(LoginViewEvent(LoginViewEvent::LOGIN_CLICK, _loginName->value(), _password->value()));
}

void LoginView::onPasswordKey(quint32 keyCode)
{
    if (keyCode != KeyboardEvent::ENTER)
        return;
    // Leaving the field closes the soft keyboard before the request starts.
    if (stage())
        stage()->clearFocus();
    Clock::instance().delayedCall(ENTER_SUBMIT_DELAY_MS, [this] { submit(); }, this);
}

// The target is read from the label's text once and copied into the listener, so a click needs no
// further lookup.
void LoginView::listenToLink(TextField* link, const QString& textId)
{
    const QString target = HtmlText::eventTarget(getString(textId));
    _listeners.listen(*link, PointerEvent::CLICK, [this, target](const Event&) { onLinkClick(target); });
}

void LoginView::onLinkClick(const QString& target)
{
    dispatchEvent(LoginViewEvent(target == REGISTER_LINK ? LoginViewEvent::REGISTER_CLICK
                                                         : LoginViewEvent::FORGOT_PASSWORD_CLICK));
}

// A new layout is asked for only while the error text shows; otherwise the warning appears and
// vanishes in its own row and nothing else moves.
void LoginView::showCapsLock(bool on)
{
    _capsLockWarning->setVisible(on);
    if (_password->errorField()->isVisible())
        relayout();
}
