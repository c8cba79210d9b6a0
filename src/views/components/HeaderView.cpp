#include "views/components/HeaderView.h"

#include "platform/PointerEvent.h"
#include "platform/Stage.h"

void HeaderView::setBackLabel(const QString& label)
{
    _backLabel = label;
    setDetail(label.isNull() ? QString() : QStringLiteral("\u2190 ") + label);
}

HeaderView::HeaderView() : PlaceholderView(QStringLiteral("HeaderView"))
{
    setVisible(false);
    addEventListener(PointerEvent::CLICK, [this](const Event&) { dispatchEvent(Event(MENU_BUTTON_CLICKED)); });
    addEventListener(ADDED_TO_STAGE, [this](const Event&) { setFixedSize(stage()->stageWidth(), HEIGHT); });
}
