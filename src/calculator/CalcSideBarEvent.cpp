/*
 * Builds the calculator panel's event, a type string with an optional list node and a map of
 * values, and gives its type strings as one list.
 */
#include "calculator/CalcSideBarEvent.h"

#include "calculator/CalcListDataVO.h"

// The cancelable flag comes last here but third in Event.
CalcSideBarEvent::CalcSideBarEvent(const QString& type, bool bubbles, std::shared_ptr<CalcListDataVO> node,
                                   QVariantMap values, bool cancelable)
    : Event(type, bubbles, cancelable), _node(std::move(node)), _values(std::move(values))
{
}

// Kept by hand: a type added to the header appears in this list only once it is added here too.
QStringList CalcSideBarEvent::allTypes()
{
    return {ON_CLOSE_BTN_CLICK,
            ON_TOOGLE_BAR_INCOME,
            ON_TOOGLE_BAR_OUTGOING,
            ON_GO_BACK_BUTTON_CLICK,
            ON_SUB_TOTAL_PLUS_BUTTON_CLICK,
            ON_SUB_TOTAL_MINUS_BUTTON_CLICK,
            ON_SUB_TOTAL_CHANGE,
            ON_ITEM_RENDERER_CLICK,
            UPDATE_ITEM_RENDERER,
            UPDATE_ITEM_RENDERER_VALUE,
            ON_ITEM_RENDERER_NUM_STEPPER_PLUS,
            ON_ITEM_RENDERER_NUM_STEPPER_MINUS,
            ON_ITEM_RENDERER_AGE_STEPPER_PLUS,
            ON_ITEM_RENDERER_AGE_STEPPER_MINUS,
            ON_ITEM_RENDERER_DELETE_ITEM,
            ON_HELP_BTN_CLICK,
            ON_SUB_NAVIGATION_SWITCH_TO_EXPENDITURE_CLICK,
            ON_SUB_NAVIGATION_SWITCH_TO_INCOME_CLICK,
            ON_SUB_NAVIGATION_SWITCH_TO_FUTURE_CLICK,
            ON_SUB_NAVIGATION_SWITCH_TO_PRESENT_CLICK,
            ON_HELP_OVERLAY_CLICK,
            ON_INFO_OVERLAY_CLICK,
            ON_INFO_ICON_CLICK};
}
