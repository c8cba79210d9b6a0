/*
 * Adds a single button to the base dialog, lays the dialog out around it and closes on its click.
 */
#include "shell/AlertWindow.h"

#include "platform/PointerEvent.h"
#include "shell/components/UIStateButton.h"

AlertWindow::AlertWindow(const QString& title, const QString& message, const QString& buttonLabel)
    : BaseAlertWindow(title, message)
{
    _button = contentBox()->addChild(std::make_unique<UIStateButton>(10, buttonLabel));
    _button->setEnabled(true);
    _button->setWidth(contentWidth(_button->width()));
    // Runs after setWidth(), so the layout gets the button's final size.
    layoutDialog(*_button, QSizeF(_button->width(), _button->height()));
    _listeners.listen(*_button, PointerEvent::CLICK, [this](const Event&) { close(); });
}
