#pragma once

#include "platform/Event.h"

// The host view's outcomes, heard by its mediator.
class WizardMainViewEvent : public Event
{
public:
    static inline const QString WIZARD_COMPLETE = QStringLiteral("WIZARD_COMPLETE");
    static inline const QString WIZARD_EXIT = QStringLiteral("WIZARD_EXIT");
    // The wizard could not run from the package in storage.
    static inline const QString WIZARD_LOAD_FAILED = QStringLiteral("WIZARD_LOAD_FAILED");

    explicit WizardMainViewEvent(QString type) : Event(std::move(type)) {}
    QUORB_EVENT_CLONE(WizardMainViewEvent)
};
