#pragma once

#include "platform/ListenerScope.h"
#include "shell/components/UIInputTextField.h"

// An input of the login and password forms that knows whether it shows its
// hint. The plain input reports the hint as its text, so a user who typed
// exactly the hint could not be told from an empty field; this one follows
// where each text came from: the user's edits are the user's, a text that
// the control puts in itself equal to the hint is the hint.
class LoginInputField : public UIInputTextField
{
    Q_OBJECT

public:
    LoginInputField(int width, const QString& hintText, bool masked);

    bool showsHint() const { return _showsHint; }
    // What the user entered: empty while the hint shows.
    QString value() const { return _showsHint ? QString() : text(); }
    // Neither the hint nor empty.
    bool hasValue() const { return !value().isEmpty(); }

private:
    bool _showsHint = true;
    ListenerScope _listeners;
};
