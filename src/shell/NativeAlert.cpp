/*
 * Builds a dialog, shows it over the stage given at construction and returns a pointer the caller
 * must not delete. Until show() returns, the unique pointer holds the dialog, so an exception on
 * the way frees it.
 */
#include "shell/NativeAlert.h"

#include "shell/AlertWindow.h"
#include "shell/ConfirmWindow.h"

AlertWindow* NativeAlert::alert(const QString& title, const QString& message, const QString& buttonLabel)
{
    auto dialog = std::make_unique<AlertWindow>(title, message, buttonLabel);
    dialog->show(_stage);
    return dialog.release(); // its window owns it now
}

ConfirmWindow* NativeAlert::confirm(const QString& title, const QString& message, const QString& okLabel,
                                    std::function<void()> callback, const QString& cancelLabel)
{
    auto dialog = std::make_unique<ConfirmWindow>(title, message, okLabel, std::move(callback), cancelLabel);
    dialog->show(_stage);
    return dialog.release(); // its window owns it now
}
