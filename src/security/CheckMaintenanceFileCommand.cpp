#include "security/CheckMaintenanceFileCommand.h"

#include "security/CredentialStorage.h"
#include "security/Maintenance.h"
#include "security/MaintenanceNotification.h"
#include "shell/Debug.h"
#include "shell/DialogUtil.h"
#include "shell/SecurityEvent.h"
#include "shell/whitelabel/WhiteLabelContext.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

namespace {

const QString HINT_TITLE_ID = QStringLiteral("@strings/dialogHintTitle");

bool isSet(const QJsonValue& value)
{
    return !value.isUndefined() && !value.isNull();
}

QString textOf(const QJsonValue& value)
{
    return value.isString() ? value.toString() : value.toVariant().toString();
}

// A number, or a text holding one; anything else matches no moment.
double dateOf(const QJsonValue& value)
{
    if (value.isDouble())
        return value.toDouble();
    bool ok = false;
    const double date = value.toString().toDouble(&ok);
    return ok ? date : std::nan("");
}

// Only false, 0 and the empty text count as false.
bool truthOf(const QJsonValue& value)
{
    if (value.isBool())
        return value.toBool();
    if (value.isDouble())
        return value.toDouble() != 0 && !std::isnan(value.toDouble());
    if (value.isString())
        return !value.toString().isEmpty();
    return true;
}

MaintenanceNotification notificationOf(const QJsonObject& entry)
{
    const QJsonValue message = entry.value(Maintenance::FIELD_MESSAGE);
    MaintenanceNotification notice(isSet(message) ? textOf(message) : QString(""));
    if (const QJsonValue v = entry.value(Maintenance::FIELD_VERSION_FROM); isSet(v))
        notice.setVersionFrom(VersionNumber::fromText(textOf(v)));
    if (const QJsonValue v = entry.value(Maintenance::FIELD_VERSION_TO); isSet(v))
        notice.setVersionTo(VersionNumber::fromText(textOf(v)));
    if (const QJsonValue v = entry.value(Maintenance::FIELD_DATE_FROM); isSet(v))
        notice.setDateFrom(dateOf(v));
    if (const QJsonValue v = entry.value(Maintenance::FIELD_DATE_TO); isSet(v))
        notice.setDateTo(dateOf(v));
    if (const QJsonValue v = entry.value(Maintenance::FIELD_LOCKED); isSet(v))
        notice.setLocked(truthOf(v));
    return notice;
}

}

std::optional<std::vector<MaintenanceNotification>> CheckMaintenanceFileCommand::parseNotifications(
    const QByteArray& text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text);
    const QJsonValue list = document.object().value(Maintenance::FIELD_NOTIFICATIONS);
    if (!document.isObject() || !list.isArray())
        return std::nullopt;
    std::vector<MaintenanceNotification> notices;
    for (const QJsonValue& entry : list.toArray()) {
        if (!entry.isObject())
            return std::nullopt;
        notices.push_back(notificationOf(entry.toObject()));
    }
    return notices;
}

void CheckMaintenanceFileCommand::execute()
{
    Debug::info(this, QStringLiteral("init"));
    QFile file(QDir(inject<CredentialStorage>().root()).filePath(Maintenance::MAINTENANCE_FILENAME));
    if (!file.exists()) {
        Debug::info(this, QStringLiteral("No maintenance file found ..."));
        finish(true);
        return;
    }
    const auto notices = file.open(QIODevice::ReadOnly) ? parseNotifications(file.readAll()) : std::nullopt;
    if (!notices) {
        Debug::error(this, QStringLiteral("Error parsing maintenance file."));
        finish(true);
        return;
    }
    finish(allowsLogin(*notices));
}

bool CheckMaintenanceFileCommand::allowsLogin(const std::vector<MaintenanceNotification>& notices)
{
    const VersionNumber version = VersionNumber::fromText(QCoreApplication::applicationVersion());
    const double now = double(QDateTime::currentMSecsSinceEpoch());
    for (const auto& notice : notices) {
        if (!notice.appliesTo(version, now))
            continue;
        // DialogUtil shows the message as plain text, whatever markup it holds.
        DialogUtil::showAlert(WhiteLabelContext::instance().getString(HINT_TITLE_ID), notice.message());
        return !notice.locked();
    }
    return true;
}

void CheckMaintenanceFileCommand::finish(bool allowed)
{
    if (allowed)
        dispatch(SecurityEvent(SecurityEvent::LOGIN_REQUEST));
    Debug::info(this, QStringLiteral("done"));
    complete(allowed);
}
