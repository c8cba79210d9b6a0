/*
 * Puts one process-wide object in front of the native alarm module: dates go in as epoch
 * milliseconds, and the module's status notices come out as events carrying an alarm id.
 */
#include "shell/AlarmService.h"

#include "platform/NativeAlarm.h"
#include "shell/AlarmServiceEvent.h"

#include <stdexcept>

AlarmService& AlarmService::getInstance()
{
    static AlarmService instance;
    return instance;
}

AlarmService::AlarmService()
{
    // A throw here leaves the static in getInstance() unbuilt, so the next call tries again.
    if (!NativeAlarm::isSupported())
        throw std::runtime_error("AlarmService native extension is not supported on this platform");
    _module = std::make_unique<NativeAlarm>();
    // _context is declared after _module, so it is destroyed first and takes this connection with
    // it.
    QObject::connect(_module.get(), &NativeAlarm::status, &_context,
                     [this](const QString& code, const QString& level) { onStatus(code, level); });
}

// Defined where NativeAlarm is complete, which unique_ptr needs to delete it.
AlarmService::~AlarmService() = default;

qint32 AlarmService::setAlarm(const QDateTime& date)
{
    return _module->setAlarm(static_cast<double>(date.toMSecsSinceEpoch()));
}

void AlarmService::cancel(qint32 alarmId)
{
    _module->cancel(alarmId);
}

QDateTime AlarmService::currentTime() const
{
    return QDateTime::fromMSecsSinceEpoch(_module->currentTime());
}

qint32 AlarmService::alarmIdOf(const QString& level)
{
    // " 12abc" gives 12; "abc" leaves no digits, so the conversion fails and the id is 0.
    const QString text = level.trimmed();
    int end = 0;
    if (end < text.size() && (text[end] == u'-' || text[end] == u'+'))
        ++end;
    while (end < text.size() && text[end] >= u'0' && text[end] <= u'9')
        ++end;
    bool ok = false;
    // Parsed in 64 bits so that the range check can see an excess: "3000000000" converts, then
    // yields 0.
    const qint64 value = text.left(end).toLongLong(&ok);
    if (!ok || value < INT32_MIN || value > INT32_MAX)
        return 0;
    return static_cast<qint32>(value);
}

void AlarmService::onStatus(const QString& code, const QString& level)
{
    if (code != QLatin1String(NativeAlarm::ALARM))
        return;
    dispatchEvent(AlarmServiceEvent(AlarmServiceEvent::ALARM, alarmIdOf(level)));
}
