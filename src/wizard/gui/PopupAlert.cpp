/*
 * Lays out two caption buttons below the popup's text and reports which one was tapped. A tap only
 * records the answer and starts hide(); the event goes out from slidOut().
 */
#include "wizard/gui/PopupAlert.h"

#include "wizard/Scaler.h"
#include "wizard/gui/PopupAlertEvent.h"
#include "wizard/gui/kit/KitButton.h"

#include <QImage>

namespace {

// A fully transparent skin with 2-pixel borders: the whole button takes taps.
KitButton::Skin tapAreaSkin()
{
    auto image = std::make_shared<QImage>(6, 6, QImage::Format_ARGB32_Premultiplied);
    image->fill(Qt::transparent);
    return {Texture{QStringLiteral("bg-alert-skin"), image, image->rect()}, QRect(2, 2, 2, 2), 0};
}

} // namespace

PopupAlert::PopupAlert(const QString& headline, const QString& text, const QString& btnCancel_label,
                       const QString& btnOk_label)
    : PopupBase(headline, text, Scaler::getScaledValue(50))
{
    const int m = margin();
    const int p = Scaler::getScaledValue(50);
    const qreal row = buttonRowTop();
    for (auto [button, caption] : {std::pair{&_cancel, btnCancel_label}, std::pair{&_ok, btnOk_label}}) {
        std::unique_ptr<KitButton> made = captionButton(caption);
        // The padding widens the tap area around the caption by p on each side, and the positions
        // below take p off again.
        made->setPadding(p, p);
        made->setSkin(KitButton::State::Up, tapAreaSkin());
        *button = addChild(std::move(made));
    }
    // With m 40 and p 50 the button starts at x -10, which puts its caption at 40, on the margin.
    _cancel->setPos(m - p, row - p);
    _ok->setPos(panelWidth() - _ok->size().width() - m + p, row - p);
    // Taking p off leaves one margin between the caption, not the tap area, and the panel's edge.
    setPanelHeight(int(_cancel->y() + _cancel->size().height() + m - p));
    _buttons.listen(*_ok, KitButton::TRIGGERED, [this](const Event&) { answer(Answer::Ok); });
    _buttons.listen(*_cancel, KitButton::TRIGGERED, [this](const Event&) { answer(Answer::Cancel); });
}

PopupAlert::~PopupAlert() = default;

void PopupAlert::answer(Answer answer)
{
    // Stored before hide(), since slidOut() reads it.
    _lastTapped = answer;
    hide();
}

void PopupAlert::slidOut()
{
    // Without a tap neither branch applies and no event is sent.
    if (_lastTapped == Answer::Ok)
        dispatchEvent(PopupAlertEvent(PopupAlertEvent::OK));
    else if (_lastTapped == Answer::Cancel)
        dispatchEvent(PopupAlertEvent(PopupAlertEvent::CANCEL));
}

void PopupAlert::dispose()
{
    _buttons.clear();
    PopupBase::dispose();
    _cancel = _ok = nullptr;
}
