#include "views/components/HeaderView.h"

#include "platform/PointerEvent.h"
#include "platform/Stage.h"

HeaderView::HeaderView() : PlaceholderView(QStringLiteral("HeaderView"))
{
    setVisible(false);
    addEventListener(PointerEvent::CLICK, [this](const Event&) { dispatchEvent(Event(MENU_BUTTON_CLICKED)); });
    addEventListener(ADDED_TO_STAGE, [this](const Event&) { setFixedSize(stage()->stageWidth(), HEIGHT); });
}
