#include "views/components/login/InviteCodeForm.h"

#include "platform/PointerEvent.h"
#include "platform/TextField.h"
#include "shell/components/UIStateButton.h"
#include "views/components/login/LoginInputField.h"

InviteCodeForm::InviteCodeForm(bool smartphone, bool withCancel, QList<int> padding)
    : LoginViewBase(smartphone), _withCancel(withCancel), _padding(std::move(padding))
{
}

void InviteCodeForm::build()
{
    setUp();
    for (LoginInputField* input : {_loginName, _inviteCode}) {
        _listeners.listen(*input, TextField::CHANGE, [this](const Event&) { updateButton(); });
        _listeners.listen(*input, UIInputTextField::TEXT_INPUT, [this](const Event&) { updateButton(); });
    }
    _listeners.listen(*_nextButton, PointerEvent::CLICK, [this](const Event&) { onNext(); });
    if (_cancelButton)
        _listeners.listen(*_cancelButton, PointerEvent::CLICK, [this](const Event&) { sendCancel(); });
}

LoginViewBase::Elements InviteCodeForm::getUIElements()
{
    auto title = makeTitle();
    auto description = makeDescription(QStringLiteral("@strings/loginParagraphEnterInvite"));
    auto loginName = makeInput(QStringLiteral("@strings/loginUserNameHintEnterInvite"), false, *title);
    auto inviteCode = makeInput(QStringLiteral("@strings/loginInviteCodeHintEnterInvite"), true, *title);
    auto next = makeButton(QStringLiteral("@strings/loginNextButtonLabelEnterInvite"), false);
    _title = title.get();
    _description = description.get();
    _loginName = loginName.get();
    _inviteCode = inviteCode.get();
    _nextButton = next.get();

    Elements elements;
    elements.push_back(std::move(title));
    elements.push_back(makeSubtitle(QStringLiteral("@strings/loginSubTitleEnterInvite")));
    elements.push_back(std::move(description));
    elements.push_back(std::move(loginName));
    elements.push_back(std::move(inviteCode));
    elements.push_back(std::move(next));
    if (_withCancel) {
        auto cancel = makeButton(QStringLiteral("@strings/cancelLabel"), true);
        _cancelButton = cancel.get();
        elements.push_back(std::move(cancel));
    }
    return elements;
}

QList<int> InviteCodeForm::getUIElementsPadding()
{
    return _padding;
}

void InviteCodeForm::onResize()
{
    fitToTitle(*_title, {_description, _loginName, _inviteCode, _nextButton});
    if (_cancelButton)
        fitToTitle(*_title, {_cancelButton});
}

void InviteCodeForm::showError(const QString& text)
{
    _loginName->setIsValid(false);
    _inviteCode->setIsValid(false);
    _inviteCode->setErrorText(text);
    relayout();
}

void InviteCodeForm::clearError()
{
    _loginName->setIsValid(true);
    _inviteCode->setIsValid(true);
    _inviteCode->setErrorText(QString());
    relayout();
}

void InviteCodeForm::updateButton()
{
    _nextButton->setEnabled(_loginName->hasValue() && _inviteCode->hasValue());
}

void InviteCodeForm::onNext()
{
    if (_nextButton->enabled())
        sendNext(_loginName->value(), _inviteCode->value());
}
