#include "security/BackendSettings.h"

#include "shell/PackagedFiles.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

BackendSettings::BackendSettings()
{
    QFile file(PackagedFiles::brandFile(QStringLiteral("app.properties")));
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QJsonObject properties = QJsonDocument::fromJson(file.readAll()).object();
    *this = BackendSettings(properties.value(CONFIG_KEY).toObject(), PackagedFiles::brandFolder());
}

BackendSettings::BackendSettings(const QJsonObject& backend, const QString& baseDir)
    : clientCredentials(backend.value(KEY_CLIENT_CREDENTIALS).toString()),
      demoBackendEnabled(backend.value(KEY_DEMO_BACKEND).toBool(false)),
      demoInviteCode(backend.value(KEY_DEMO_INVITE_CODE).toString()),
      demoRecordKey(backend.value(KEY_DEMO_RECORD_KEY).toString())
{
    const QString caFile = backend.value(KEY_CA_CERTIFICATES).toString();
    if (!caFile.isEmpty())
        caCertificatesFile = QDir(baseDir).absoluteFilePath(caFile);
}
