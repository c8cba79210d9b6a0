#pragma once

#include "platform/Event.h"

// The PDF report's requests and notices.
class PDFCreationEvent : public Event
{
public:
    static inline const QString START_CREATION = QStringLiteral("startCreation");
    static inline const QString CREATION_COMPLETE = QStringLiteral("creationComplete");
    static inline const QString SHOW_DIALOG = QStringLiteral("showDialog");

    explicit PDFCreationEvent(const QString& type, bool bubbles = false, bool cancelable = false);
    QUORB_EVENT_CLONE(PDFCreationEvent)

    // The outcome "creationComplete" reports; true on every other type.
    bool success() const { return _success; }
    void setSuccess(bool success) { _success = success; }

private:
    bool _success = true;
};
