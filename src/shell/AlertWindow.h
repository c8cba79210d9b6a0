#pragma once

#include "platform/ListenerScope.h"
#include "shell/BaseAlertWindow.h"

class UIStateButton;

// The drawn one-button alert: title, message and a button as wide as the
// content box that closes the dialog.
class AlertWindow : public BaseAlertWindow
{
    Q_OBJECT

public:
    AlertWindow(const QString& title, const QString& message, const QString& buttonLabel);

    UIStateButton* button() const { return _button; }

private:
    UIStateButton* _button;
    ListenerScope _listeners;
};
