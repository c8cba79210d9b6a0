#pragma once

#include "platform/ListenerScope.h"
#include "shell/BaseAlertWindow.h"

#include <functional>

class UIStateButton;

// The drawn confirmation: title, message and a row of an OK and a cancel
// button. OK runs the callback and closes the dialog; cancel only closes it.
class ConfirmWindow : public BaseAlertWindow
{
    Q_OBJECT

public:
    static constexpr int MIN_BUTTON_WIDTH = 100;
    static constexpr int BUTTON_GAP = 5;

    ConfirmWindow(const QString& title, const QString& message, const QString& okLabel,
                  std::function<void()> callback, const QString& cancelLabel);

    UIStateButton* okButton() const { return _ok; }
    UIStateButton* cancelButton() const { return _cancel; }

private:
    std::function<void()> _callback;
    DisplayObject* _buttonRow;
    UIStateButton* _ok;
    UIStateButton* _cancel;
    ListenerScope _listeners;
};
