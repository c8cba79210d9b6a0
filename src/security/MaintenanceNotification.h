#pragma once

#include "security/VersionNumber.h"

#include <QString>
#include <limits>

// One notice of the maintenance file. A field the file leaves out keeps its
// default, so a notice without windows applies to every version and moment.
class MaintenanceNotification
{
public:
    static constexpr quint64 DEFAULT_VERSION_TO = 2147483647;

    explicit MaintenanceNotification(QString message) : _message(std::move(message)) {}

    const QString& message() const { return _message; }
    void setMessage(const QString& message) { _message = message; }

    const VersionNumber& versionFrom() const { return _versionFrom; }
    void setVersionFrom(const VersionNumber& version) { _versionFrom = version; }
    const VersionNumber& versionTo() const { return _versionTo; }
    void setVersionTo(const VersionNumber& version) { _versionTo = version; }

    // Milliseconds since 1970-01-01 00:00 UTC.
    double dateFrom() const { return _dateFrom; }
    void setDateFrom(double date) { _dateFrom = date; }
    double dateTo() const { return _dateTo; }
    void setDateTo(double date) { _dateTo = date; }

    bool locked() const { return _locked; }
    void setLocked(bool locked) { _locked = locked; }

    // Both windows are inclusive.
    bool appliesTo(const VersionNumber& version, double now) const
    {
        return _versionFrom <= version && version <= _versionTo && _dateFrom <= now && now <= _dateTo;
    }

private:
    QString _message;
    VersionNumber _versionFrom{0};
    VersionNumber _versionTo{DEFAULT_VERSION_TO};
    double _dateFrom = 0;
    double _dateTo = std::numeric_limits<double>::max();
    bool _locked = false;
};
