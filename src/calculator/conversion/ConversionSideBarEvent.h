#pragma once

#include "platform/Event.h"

#include <QVariantMap>

// The notices of the deferred-compensation panel: the panel and its row views
// send them up to the panel, where its mediator hears them; a row record sends
// ON_UPDATE_LIST_ITEM on itself for the row view that shows it. Never on the
// application bus.
class ConversionSideBarEvent : public Event
{
public:
    static inline const QString ON_CLOSE_BTN_CLICK = QStringLiteral("ConversionSideBarEvent.ON_CLOSE_BTN_CLICK");
    static inline const QString ON_SLIDER_CHANGE = QStringLiteral("ConversionSideBarEvent.ON_SLIDER_CHANGE");
    static inline const QString ON_UPDATE_LIST_ITEM = QStringLiteral("ConversionSideBarEvent.ON_UPDATE_LIST_ITEM");
    static inline const QString ON_INFO_ICON_CLICK = QStringLiteral("ConversionSideBarEvent.ON_INFO_ICON_CLICK");
    static inline const QString ON_HELP_OVERLAY_CLICK =
        QStringLiteral("ConversionSideBarEvent.ON_HELP_OVERLAY_CLICK");
    static inline const QString ON_INFO_OVERLAY_CLICK =
        QStringLiteral("ConversionSideBarEvent.ON_INFO_OVERLAY_CLICK");
    static inline const QString ON_HELP_BTN_CLICK = QStringLiteral("ConversionSideBarEvent.ON_HELP_BTN_CLICK");

    // `values`: "id" and "infoText" for ON_INFO_ICON_CLICK, else empty.
    explicit ConversionSideBarEvent(const QString& type, bool bubbles = false, QVariantMap values = {});

    const QVariantMap& values() const { return _values; }

    QUORB_EVENT_CLONE(ConversionSideBarEvent)

private:
    QVariantMap _values;
};
