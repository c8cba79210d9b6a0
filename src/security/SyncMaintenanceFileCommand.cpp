#include "security/SyncMaintenanceFileCommand.h"

#include "security/CredentialStorage.h"
#include "security/HttpTextClient.h"
#include "security/Maintenance.h"
#include "security/OnlineStatus.h"
#include "security/SecureFileWriter.h"
#include "shell/ApplicationModel.h"
#include "shell/Debug.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <optional>

namespace {

std::optional<QJsonObject> parseMaintenanceFile(const QByteArray& text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text);
    if (!document.isObject())
        return std::nullopt;
    return document.object();
}

// A file without a numeric "fileVersion" on either side never counts as newer.
bool isNewer(const QJsonObject& downloaded, const QJsonObject& local)
{
    const QJsonValue fresh = downloaded.value(Maintenance::FIELD_FILE_VERSION);
    const QJsonValue kept = local.value(Maintenance::FIELD_FILE_VERSION);
    return fresh.isDouble() && kept.isDouble() && fresh.toDouble() > kept.toDouble();
}

}

void SyncMaintenanceFileCommand::execute()
{
    Debug::info(this, QStringLiteral("init"));
    if (!inject<OnlineStatus>().isOnline()) {
        Debug::info(this, QStringLiteral("No internet connection. Skip sync."));
        finish(false);
        return;
    }
    std::weak_ptr<int> alive = _alive;
    inject<HttpTextClient>().get(inject<ApplicationModel>().maintenanceUrl(),
                                 [this, alive](const HttpTextClient::Answer& answer) {
                                     if (alive.expired())
                                         return;
                                     if (!answer.ok) {
                                         Debug::error(this, "Error loading maintenance file. Message: " + answer.error);
                                         finish(false);
                                         return;
                                     }
                                     onDownloaded(answer.body);
                                 });
}

void SyncMaintenanceFileCommand::onDownloaded(const QByteArray& text)
{
    const QString path =
        QDir(inject<CredentialStorage>().root()).filePath(Maintenance::MAINTENANCE_FILENAME);
    if (!keep(text, path)) {
        Debug::error(this, QStringLiteral("Error parsing maintenance file."));
        finish(false);
        return;
    }
    finish(QFile::exists(path));
}

// False when a text does not parse or the file cannot be read or written.
bool SyncMaintenanceFileCommand::keep(const QByteArray& text, const QString& path)
{
    const auto downloaded = parseMaintenanceFile(text);
    if (!downloaded)
        return false;
    if (!QFile::exists(path)) {
        Debug::info(this, QStringLiteral("No maintenance file. Creating one ..."));
        return inject<CredentialStorage>().makeFolder(CredentialStorage::Folder::Top)
            && SecureFileWriter::writeFile(path, text);
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const auto local = parseMaintenanceFile(file.readAll());
    if (!local)
        return false;
    if (!isNewer(*downloaded, *local)) {
        Debug::info(this, QStringLiteral("No maintenance file update necessary."));
        return true;
    }
    Debug::info(this, QStringLiteral("New maintenance file version. Updating ..."));
    return SecureFileWriter::writeFile(path, text);
}

void SyncMaintenanceFileCommand::finish(bool success)
{
    if (isCompleted())
        return;
    Debug::info(this, QStringLiteral("done"));
    complete(success);
}
