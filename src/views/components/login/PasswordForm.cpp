/*
 * Creates the controls of the password form and links their edits and clicks to the rule display,
 * the Next button and the mismatch error. build() has LoginViewBase::setUp() call getUIElements(),
 * which fills the member pointers, and then attaches the listeners. An edit goes through onEdit(),
 * which withdraws the error and checks the rules again; a click on Next goes through onNext(),
 * which either shows the mismatch or calls the derived form's sendNext().
 */
#include "views/components/login/PasswordForm.h"

#include "platform/PointerEvent.h"
#include "platform/TextField.h"
#include "shell/components/UIStateButton.h"
#include "shell/components/ValidationIndicator.h"
#include "views/components/login/LoginInputField.h"
#include "views/components/login/PasswordRules.h"

// The padding list needs an entry for each element: at least 7 for the set form and 9 for the
// change form, otherwise setUp() throws.
PasswordForm::PasswordForm(bool smartphone, bool changeForm, QList<int> padding)
    : LoginViewBase(smartphone), _changeForm(changeForm), _padding(std::move(padding))
{
}

void PasswordForm::build()
{
    // Has to come first: the pointers used below are null until getUIElements() has run.
    setUp();
    // The current password is left out, as neither the rules nor the comparison depend on it.
    for (LoginInputField* input : {_newPassword, _confirmation}) {
        _listeners.listen(*input, TextField::CHANGE, [this](const Event&) { onEdit(); });
        _listeners.listen(*input, UIInputTextField::TEXT_INPUT, [this](const Event&) { onEdit(); });
    }
    _listeners.listen(*_nextButton, PointerEvent::CLICK, [this](const Event&) { onNext(); });
    if (_cancelButton)
        _listeners.listen(*_cancelButton, PointerEvent::CLICK, [this](const Event&) { sendCancel(); });
}

LoginViewBase::Elements PasswordForm::getUIElements()
{
    auto title = makeTitle();
    auto description = makeDescription(QStringLiteral("@strings/loginParagraphSetPassword"));
    auto newPassword = makeInput(_changeForm ? QStringLiteral("@strings/loginNewPasswordHint")
                                             : QStringLiteral("@strings/loginPasswordHintSetPassword"),
                                 true, *title);
    auto indicator = std::make_unique<ValidationIndicator>(PasswordRules::textIds());
    auto confirmation = makeInput(QStringLiteral("@strings/loginPasswordConfirmHintSetPassword"), true, *title);
    auto next = makeButton(QStringLiteral("@strings/loginNextButtonLabelSetPassword"), false);
    // Taken before the moves below, which empty the local pointers; the display tree becomes the
    // owner.
    _title = title.get();
    _description = description.get();
    _newPassword = newPassword.get();
    _indicator = indicator.get();
    _confirmation = confirmation.get();
    _nextButton = next.get();

    Elements elements;
    elements.push_back(std::move(title));
    elements.push_back(makeSubtitle(QStringLiteral("@strings/loginSubTitleSetPassword")));
    elements.push_back(std::move(description));
    if (_changeForm) {
        // Uses _title because the local title has been moved away and is null by now.
        auto current = makeInput(QStringLiteral("@strings/loginCurrentPasswordHint"), true, *_title);
        _currentPassword = current.get();
        elements.push_back(std::move(current));
    }
    elements.push_back(std::move(newPassword));
    elements.push_back(std::move(indicator));
    elements.push_back(std::move(confirmation));
    elements.push_back(std::move(next));
    if (_changeForm) {
        auto cancel = makeButton(QStringLiteral("@strings/cancelLabel"), true);
        _cancelButton = cancel.get();
        elements.push_back(std::move(cancel));
    }
    return elements;
}

QList<int> PasswordForm::getUIElementsPadding()
{
    return _padding;
}

void PasswordForm::onResize()
{
    fitToTitle(*_title, {_description, _newPassword, _confirmation, _nextButton});
    if (_changeForm)
        fitToTitle(*_title, {_currentPassword, _cancelButton});
}

void PasswordForm::onPosition()
{
    _indicator->setX(VALIDATON_LEFT_PADDING);
}

void PasswordForm::clearText()
{
    LoginViewBase::clearText();
    showMismatch(false);
}

// The rules look at the new password only; a hint is no password.
void PasswordForm::onEdit()
{
    showMismatch(false);
    // While the hint shows, the value is empty, so no rule is met and Next is disabled.
    const QString password = _newPassword->value();
    _indicator->setIndication(PasswordRules::check(password));
    _nextButton->setEnabled(PasswordRules::allMet(password));
}

void PasswordForm::onNext()
{
    // A click that arrives while the button is disabled sends nothing.
    if (!_nextButton->enabled())
        return;
    if (_newPassword->value() != _confirmation->value()) {
        showMismatch(true);
        return;
    }
    // The set form has no current-password input and passes an empty string.
    sendNext(_currentPassword ? _currentPassword->value() : QString(), _newPassword->value());
}

void PasswordForm::showMismatch(bool shown)
{
    // onEdit() calls this on every edit; the two layout passes below run only when the state
    // really changes.
    if (shown == _mismatch)
        return;
    _mismatch = shown;
    _newPassword->setIsValid(!shown);
    _confirmation->setIsValid(!shown);
    _confirmation->setErrorText(shown ? getString(QStringLiteral("@strings/loginPasswordMismatchErrorTextSetPassword"))
                                      : QString());
    relayout();
}
