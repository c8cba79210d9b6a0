#pragma once

#include "platform/Event.h"

#include <QVariantList>

// Change notices of the pension service, dispatched synchronously on the
// service itself (never on the application bus).
class QuorbEvent : public Event
{
public:
    static inline const QString SETUP_COMPLETE = QStringLiteral("QuorbEvent.setupComplete");
    static inline const QString EXPENSES_CHANGED = QStringLiteral("QuorbEvent.expensesChanged");
    static inline const QString INCOME_CHANGED = QStringLiteral("QuorbEvent.incomeChanged");
    static inline const QString REQUEST_FAMILY_SYNC = QStringLiteral("QuorbEvent.requestFamilySync");
    static inline const QString FAMILY_CHANGED = QStringLiteral("QuorbEvent.familyChanged");

    // Bubbling and not cancelable.
    explicit QuorbEvent(const QString& type, QVariantList args = {});

    const QVariantList& args() const { return _args; }

    QUORB_EVENT_CLONE(QuorbEvent)

private:
    QVariantList _args;
};
