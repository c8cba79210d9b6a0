/*
 * Pairs an event type with the id of the alarm concerned.
 */
#include "shell/AlarmServiceEvent.h"

AlarmServiceEvent::AlarmServiceEvent(const QString& type, qint32 alarmId) : Event(type), _alarmId(alarmId) {}
