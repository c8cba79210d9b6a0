#pragma once

#include <QString>
#include <functional>

class AlertWindow;
class ConfirmWindow;
class Stage;

// The drawn dialogs of the desktop systems, opened over the given main stage.
// The dialogs it answers are owned by their own windows and live until a
// button closes them.
class NativeAlert
{
public:
    explicit NativeAlert(Stage* stage) : _stage(stage) {}

    AlertWindow* alert(const QString& title, const QString& message, const QString& buttonLabel);
    ConfirmWindow* confirm(const QString& title, const QString& message, const QString& okLabel,
                           std::function<void()> callback, const QString& cancelLabel);

private:
    Stage* _stage;
};
