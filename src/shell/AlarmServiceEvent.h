#pragma once

#include "platform/Event.h"

// A fired alarm of the native alarm module, sent on AlarmService.
class AlarmServiceEvent : public Event
{
public:
    static inline const QString ALARM = QStringLiteral("alarm");

    AlarmServiceEvent(const QString& type, qint32 alarmId);
    QUORB_EVENT_CLONE(AlarmServiceEvent)

    qint32 alarmId() const { return _alarmId; }

private:
    qint32 _alarmId;
};
