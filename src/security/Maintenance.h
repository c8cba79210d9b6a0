#pragma once

#include <QString>

// Names of the maintenance file and its fields.
struct Maintenance
{
    static inline const QString MAINTENANCE_FILENAME = QStringLiteral("maintenance.json");
    static inline const QString FIELD_FILE_VERSION = QStringLiteral("fileVersion");
    static inline const QString FIELD_NOTIFICATIONS = QStringLiteral("notifications");
    static inline const QString FIELD_MESSAGE = QStringLiteral("message");
    static inline const QString FIELD_VERSION_FROM = QStringLiteral("versionFrom");
    static inline const QString FIELD_VERSION_TO = QStringLiteral("versionTo");
    static inline const QString FIELD_DATE_FROM = QStringLiteral("dateFrom");
    static inline const QString FIELD_DATE_TO = QStringLiteral("dateTo");
    static inline const QString FIELD_LOCKED = QStringLiteral("locked");
};
