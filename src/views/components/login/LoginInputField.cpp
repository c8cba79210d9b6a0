#include "views/components/login/LoginInputField.h"

#include "platform/TextField.h"

LoginInputField::LoginInputField(int width, const QString& hintText, bool masked)
    : UIInputTextField(width, hintText)
{
    setIsPassword(masked);
    _listeners.listen(*this, TEXT_INPUT, [this](const Event&) { _showsHint = text() == this->hintText(); });
    _listeners.listen(*this, TextField::CHANGE, [this](const Event&) { _showsHint = false; });
}
