#pragma once

#include "platform/Event.h"

// What the timelapse controls report to their scene; sent without data.
class TimelapseStageGUIEvent : public Event
{
public:
    static inline const QString ON_BTN_START = QStringLiteral("onBtnStart");
    static inline const QString ON_BTN_NEXT = QStringLiteral("onBtnNext");
    static inline const QString ON_BTN_SETTINGS = QStringLiteral("onBtnSettings");
    static inline const QString ON_BTN_MENU = QStringLiteral("onBtnMenu");

    using Event::Event;
    QUORB_EVENT_CLONE(TimelapseStageGUIEvent)
};
