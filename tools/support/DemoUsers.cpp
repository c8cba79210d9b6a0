/*
 * Looks up one login in the packaged JSON file, which is read anew at each call.
 */
#include "DemoUsers.h"

#include "shell/whitelabel/ResourceConfig.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

QString DemoUsers::record(const QString& login)
{
    QFile file(ResourceConfig::defaultAssetRoot() + QStringLiteral("/velmora/demo-users.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Broken JSON, an unknown login and a value that is no object all end as an empty object.
    const QJsonObject user = QJsonDocument::fromJson(file.readAll()).object().value(login).toObject();
    return user.isEmpty() ? QString() : QString::fromUtf8(QJsonDocument(user).toJson(QJsonDocument::Compact));
}
