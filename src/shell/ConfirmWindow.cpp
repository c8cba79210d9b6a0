#include "shell/ConfirmWindow.h"

#include "platform/PointerEvent.h"
#include "shell/components/UIStateButton.h"

ConfirmWindow::ConfirmWindow(const QString& title, const QString& message, const QString& okLabel,
                             std::function<void()> callback, const QString& cancelLabel)
    : BaseAlertWindow(title, message), _callback(std::move(callback))
{
    _buttonRow = contentBox()->addChild(std::make_unique<DisplayObject>());
    _ok = _buttonRow->addChild(std::make_unique<UIStateButton>(10, okLabel));
    _cancel = _buttonRow->addChild(std::make_unique<UIStateButton>(10, cancelLabel));
    _ok->setEnabled(true);
    _cancel->setEnabled(true);

    const qreal buttonWidth = std::max<qreal>(MIN_BUTTON_WIDTH, contentWidth(_ok->width()) / 2);
    _ok->setWidth(buttonWidth);
    _cancel->setWidth(buttonWidth);
    _cancel->setPos(_ok->x() + _ok->width() + BUTTON_GAP, 0);
    layoutDialog(*_buttonRow, QSizeF(_cancel->x() + _cancel->width(), _ok->height()));

    _listeners.listen(*_ok, PointerEvent::CLICK, [this](const Event&) {
        if (_callback)
            _callback();
        close();
    });
    _listeners.listen(*_cancel, PointerEvent::CLICK, [this](const Event&) { close(); });
}
