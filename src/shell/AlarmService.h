#pragma once

#include "platform/EventDispatcher.h"

#include <QDateTime>
#include <QObject>
#include <memory>

class NativeAlarm;

// The one wrapper of the native alarm module: sets and cancels alarms and
// sends an AlarmServiceEvent "alarm" on itself when one fires.
class AlarmService : public EventDispatcher
{
public:
    static AlarmService& getInstance();
    ~AlarmService() override;

    // The alarm's id, as the module answers it.
    qint32 setAlarm(const QDateTime& date);
    void cancel(qint32 alarmId);

    // The time alarm dates are measured against.
    QDateTime currentTime() const;
    NativeAlarm& nativeModule() const { return *_module; }

    // The id in a status notice's level: its leading digits, 0 when it has none.
    static qint32 alarmIdOf(const QString& level);

private:
    AlarmService();
    void onStatus(const QString& code, const QString& level);

    std::unique_ptr<NativeAlarm> _module;
    QObject _context;
};
