#pragma once

#include "platform/Event.h"

#include <QVariantMap>
#include <memory>

class CalcListDataVO;

// The one event of the calculator panel. Its widgets send it up the display
// tree to the panel, where the panel's mediator hears it; list nodes send the
// two UPDATE_* types on themselves for the rows that show them. Never on the
// application bus.
class CalcSideBarEvent : public Event
{
public:
    static inline const QString ON_CLOSE_BTN_CLICK = QStringLiteral("CalcSideBarEvent.ON_CLOSE_BTN_CLICK");
    static inline const QString ON_TOOGLE_BAR_INCOME = QStringLiteral("CalcSideBarEvent.ON_TOOGLE_BAR_INCOME");
    static inline const QString ON_TOOGLE_BAR_OUTGOING = QStringLiteral("CalcSideBarEvent.ON_TOOGLE_BAR_OUTGOING");
    static inline const QString ON_GO_BACK_BUTTON_CLICK = QStringLiteral("CalcSideBarEvent.ON_GO_BACK_BUTTON_CLICK");
    static inline const QString ON_SUB_TOTAL_PLUS_BUTTON_CLICK =
        QStringLiteral("CalcSideBarEvent.ON_SUB_TOTAL_PLUS_BUTTON_CLICK");
    static inline const QString ON_SUB_TOTAL_MINUS_BUTTON_CLICK =
        QStringLiteral("CalcSideBarEvent.ON_SUB_TOTAL_MINUS_BUTTON_CLICK");
    static inline const QString ON_SUB_TOTAL_CHANGE = QStringLiteral("CalcSideBarEvent.ON_SUB_TOTAL_CHANGE");
    static inline const QString ON_ITEM_RENDERER_CLICK = QStringLiteral("CalcSideBarEvent.ON_ITEM_RENDERER_CLICK");
    static inline const QString UPDATE_ITEM_RENDERER = QStringLiteral("CalcSideBarEvent.UPDATE_ITEM_RENDERER");
    static inline const QString UPDATE_ITEM_RENDERER_VALUE =
        QStringLiteral("CalcSideBarEvent.UPDATE_ITEM_RENDERER_VALUE");
    // The type string has always been spelt this way; peers rely on it.
    static inline const QString ON_ITEM_RENDERER_NUM_STEPPER_PLUS =
        QStringLiteral("CalcSideBarEvent.ON_ITEM_RENDERER_NUM_STEPPER_PULUS");
    static inline const QString ON_ITEM_RENDERER_NUM_STEPPER_MINUS =
        QStringLiteral("CalcSideBarEvent.ON_ITEM_RENDERER_NUM_STEPPER_MINUS");
    static inline const QString ON_ITEM_RENDERER_AGE_STEPPER_PLUS =
        QStringLiteral("CalcSideBarEvent.ON_ITEM_RENDERER_AGE_STEPPER_PLUS");
    static inline const QString ON_ITEM_RENDERER_AGE_STEPPER_MINUS =
        QStringLiteral("CalcSideBarEvent.ON_ITEM_RENDERER_AGE_STEPPER_MINUS");
    static inline const QString ON_ITEM_RENDERER_DELETE_ITEM =
        QStringLiteral("CalcSideBarEvent.ON_ITEM_RENDERER_DELETE_ITEM");
    static inline const QString ON_HELP_BTN_CLICK = QStringLiteral("CalcSideBarEvent.ON_HELP_BTN_CLICK");
    static inline const QString ON_SUB_NAVIGATION_SWITCH_TO_EXPENDITURE_CLICK =
        QStringLiteral("CalcSideBarEvent.ON_SUB_NAVIGATION_SWITCH_TO_EXPENDITURE_CLICK");
    static inline const QString ON_SUB_NAVIGATION_SWITCH_TO_INCOME_CLICK =
        QStringLiteral("CalcSideBarEvent.ON_SUB_NAVIGATION_SWITCH_TO_INCOME_CLICK");
    static inline const QString ON_SUB_NAVIGATION_SWITCH_TO_FUTURE_CLICK =
        QStringLiteral("CalcSideBarEvent.ON_SUB_NAVIGATION_SWITCH_TO_FUTURE_CLICK");
    static inline const QString ON_SUB_NAVIGATION_SWITCH_TO_PRESENT_CLICK =
        QStringLiteral("CalcSideBarEvent.ON_SUB_NAVIGATION_SWITCH_TO_PRESENT_CLICK");
    static inline const QString ON_HELP_OVERLAY_CLICK = QStringLiteral("CalcSideBarEvent.ON_HELP_OVERLAY_CLICK");
    static inline const QString ON_INFO_OVERLAY_CLICK = QStringLiteral("CalcSideBarEvent.ON_INFO_OVERLAY_CLICK");
    static inline const QString ON_INFO_ICON_CLICK = QStringLiteral("CalcSideBarEvent.ON_INFO_ICON_CLICK");

    // Every type, in the order above.
    static QStringList allTypes();

    // `node`: the row's node for row, stepper, total and delete events;
    // `values`: "subTotal" or "id" and "infoText" for the two keyed payloads.
    explicit CalcSideBarEvent(const QString& type, bool bubbles = false,
                              std::shared_ptr<CalcListDataVO> node = nullptr, QVariantMap values = {},
                              bool cancelable = false);

    const std::shared_ptr<CalcListDataVO>& node() const { return _node; }
    const QVariantMap& values() const { return _values; }

    QUORB_EVENT_CLONE(CalcSideBarEvent)

private:
    std::shared_ptr<CalcListDataVO> _node;
    QVariantMap _values;
};
