#pragma once

#include "platform/Event.h"

// The GPU root's notices to the host view.
class WizardMainViewGpuEvent : public Event
{
public:
    static inline const QString EXIT = QStringLiteral("WizardMainViewEvent.exit");
    static inline const QString EXIT_ON_WIZARD_FINISHED = QStringLiteral("exitOnWizardFinished");
    static inline const QString ON_BTN_SETTINGS = QStringLiteral("onBtnSettings");
    static inline const QString ON_STAGE_BLUR_IN_COMPLETE = QStringLiteral("onStageBlurInComplete");
    static inline const QString PDF_CREATION_CAN_BE_STARTED = QStringLiteral("pdfCreationCanBeStarted");
    static inline const QString ON_START_TIME_TRAVEL = QStringLiteral("onStartTimeTravel");
    // The wizard cannot run: its files failed to load or were refused.
    static inline const QString LOAD_FAILED = QStringLiteral("WizardMainViewEvent.loadFailed");

    using Event::Event;
    QUORB_EVENT_CLONE(WizardMainViewGpuEvent)
};
