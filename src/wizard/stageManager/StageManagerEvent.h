#pragma once

#include "platform/Event.h"

// The stage manager's notices to the GPU root.
class StageManagerEvent : public Event
{
public:
    static inline const QString EXIT = QStringLiteral("StageManagerEvent.exit");
    static inline const QString EXIT_ON_WIZARD_FINISHED = QStringLiteral("exitOnWizardFinished");
    static inline const QString WIZARD_IS_IDLE = QStringLiteral("wizardIsIdle");
    static inline const QString WIZARD_IS_NOT_IDLE = QStringLiteral("wizardIsNotIdle");
    static inline const QString ON_BTN_SETTINGS = QStringLiteral("onBtnSettings");
    static inline const QString PDF_CREATION_CAN_BE_STARTED = QStringLiteral("pdfCreationCanBeStarted");
    static inline const QString ON_START_TIME_TRAVEL = QStringLiteral("onStartTimeTravel");
    // The stage's files could not be loaded or its configuration was refused;
    // the data is the reason (for the log).
    static inline const QString LOAD_FAILED = QStringLiteral("StageManagerEvent.loadFailed");

    using Event::Event;
    QUORB_EVENT_CLONE(StageManagerEvent)
};
