/*
 * Adds one centred close button to the shared panel and turns its tap into a slide-out, with
 * slidOut() reporting the end of it.
 */
#include "wizard/gui/PopupWindow.h"

#include "wizard/Scaler.h"
#include "wizard/gui/PopupWindowEvent.h"
#include "wizard/gui/kit/KitButton.h"

PopupWindow::PopupWindow(const QString& headline, const QString& text, const QString& btnCloseCaption)
    : PopupBase(headline, text, Scaler::getScaledValue(25))
{
    const qreal row = buttonRowTop();
    _close = addChild(captionButton(btnCloseCaption));
    _close->setVisible(false);
    _close->setPos(panelWidth() / 2.0 - _close->size().width() / 2, row);
    // The button's row belongs to the panel even while the button is hidden.
    setPanelHeight(int(row + _close->size().height() + margin()));
    _buttons.listen(*_close, KitButton::TRIGGERED, [this](const Event&) {
        // The tap is announced before hide(), so listeners hear of it ahead of the CLOSE that
        // slidOut() sends.
        dispatchEvent(PopupWindowEvent(PopupWindowEvent::ON_BTN_CLOSE));
        hide();
    });
}

PopupWindow::~PopupWindow() = default;

void PopupWindow::showButton()
{
    _close->setVisible(true);
}

void PopupWindow::slidOut()
{
    dispatchEvent(PopupWindowEvent(PopupWindowEvent::CLOSE));
}

void PopupWindow::dispose()
{
    // The listener goes first, while the button still exists; showButton() must not be called
    // afterwards, as it uses _close.
    _buttons.clear();
    PopupBase::dispose();
    _close = nullptr;
}
