/*
 * Turns one JSON file of the brand folder into settings held by three shared models. execute()
 * reads and parses, store() spreads the values, and logSettings() reads them back from the models,
 * so it has to follow store(). The work is one synchronous pass that ends in complete(true) on
 * every path.
 */
#include "shell/LoadLocalPropertiesCommand.h"

#include "shell/PackagedFiles.h"
#include "shell/APIDataModel.h"
#include "shell/ApplicationModel.h"
#include "shell/DashboardModel.h"
#include "shell/Debug.h"
#include "shell/DeviceUtil.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

void LoadLocalPropertiesCommand::execute()
{
    Debug::info(this, QStringLiteral("LoadLocalPropertiesCommand - init."));
    QFile file(PackagedFiles::brandFile(ApplicationModel::LOCAL_PROPERTY_FILENAME));
    if (!file.open(QIODevice::ReadOnly)) {
        Debug::info(this, QStringLiteral("LoadLocalPropertiesCommand - IOError!"));
    } else {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
        // A failed parse gives a null document, and an array at the root is no object either; both
        // skip store().
        if (document.isObject()) {
            store(document.object());
            Debug::info(this, QStringLiteral("LoadLocalPropertiesCommand - file loaded."));
            logSettings();
        } else {
            Debug::error(this, QStringLiteral("LoadLocalPropertiesCommand - the file does not parse: ") +
                                   error.errorString());
        }
    }
    Debug::info(this, QStringLiteral("LoadLocalPropertiesCommand - done."));
    complete(true);
}

QString LoadLocalPropertiesCommand::maintenanceKey()
{
    // The first match wins, and a system that is neither iOS nor Android uses the "desktop" entry.
    if (DeviceUtil::isIOs())
        return QStringLiteral("ios");
    if (DeviceUtil::isAndroid())
        return QStringLiteral("android");
    return QStringLiteral("desktop");
}

// Missing keys raise no error here: a missing section reads as an empty object, a missing text as
// an empty string, a missing switch as false and a missing number as 0, and the setters receive
// those values.
void LoadLocalPropertiesCommand::store(const QJsonObject& properties)
{
    auto& application = inject<ApplicationModel>();
    const QJsonObject meta = properties.value(QStringLiteral("meta")).toObject();
    inject<APIDataModel>().setPaths(properties.value(QStringLiteral("paths")).toObject());
    application.setMetaInformation(meta);
    // The value must be a whole JSON number; a quoted "600000" would read as 0. logSettings()
    // prints it in milliseconds.
    application.setLogoutMaxTime(meta.value(QStringLiteral("logout-timeout")).toInteger());
    inject<DashboardModel>().automaticSlideScrollingEnabled =
        properties.value(QStringLiteral("dashboard")).toObject().value(QStringLiteral("automaticScrolling")).toBool();
    application.setBackendUrl(properties.value(QStringLiteral("backendUrl")).toString());
    application.setFileBackendUrl(fileBackendUrl(properties));
    // On Android this takes the "android" entry inside "maintenance", so each system can have its
    // own address.
    application.setMaintenanceUrl(
        properties.value(QStringLiteral("maintenance")).toObject().value(maintenanceKey()).toString());
    application.setShowDeferredCompensationVideo(
        properties.value(QStringLiteral("video")).toObject().value(QStringLiteral("showDeferredCompensation")).toBool());
}

// The environment names a local content server for a demo or test run; the
// configuration names the shipped one.
QString LoadLocalPropertiesCommand::fileBackendUrl(const QJsonObject& properties)
{
    // An unset variable and one set to nothing both read as empty, so either leaves the choice to
    // the configuration.
    const QString local = qEnvironmentVariable(FILE_BACKEND_ENVIRONMENT);
    return local.isEmpty() ? properties.value(QStringLiteral("fileBackendUrl")).toString() : local;
}

void LoadLocalPropertiesCommand::logSettings()
{
    const auto& application = inject<ApplicationModel>();
    Debug::info(this, QStringLiteral("User is logged out after: %1ms").arg(application.logoutMaxTime()));
    Debug::info(this, QStringLiteral("Basepath: ") +
                          inject<APIDataModel>().paths().value(QStringLiteral("base")).toString());
    Debug::info(this, QStringLiteral("BackendURL: ") + application.backendUrl());
    Debug::info(this, QStringLiteral("File backend URL: ") + application.fileBackendUrl());
    Debug::info(this, QStringLiteral("showDeferredCompensationVideo: ") +
                          (application.showDeferredCompensationVideo() ? QStringLiteral("true")
                                                                       : QStringLiteral("false")));
}
