#include "content/GatherRemotePackageJSONCommand.h"

#include "content/AssetSyncEvent.h"
#include "content/ResourcesDataModel.h"
#include "shell/ApplicationMessageEvent.h"
#include "shell/ApplicationModel.h"
#include "shell/Debug.h"
#include "shell/DeviceUtil.h"
#include "shell/whitelabel/WhiteLabelContext.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrl>

GatherRemotePackageJSONCommand::GatherRemotePackageJSONCommand() = default;

GatherRemotePackageJSONCommand::~GatherRemotePackageJSONCommand()
{
    dropReply();
}

QString GatherRemotePackageJSONCommand::resolution()
{
    return DeviceUtil::isSmartphone() ? QStringLiteral("lo") : QStringLiteral("hi");
}

void GatherRemotePackageJSONCommand::execute()
{
    Debug::info(this, QStringLiteral("init"));
    const QUrl url(inject<ApplicationModel>().backendUrl() + listPath());
    if (!url.isValid() || url.scheme().isEmpty()) {
        packageModel().goOffline();
        finish();
        return;
    }
    _network = std::make_unique<QNetworkAccessManager>();
    _reply = _network->get(QNetworkRequest(url));
    QObject::connect(_reply, &QNetworkReply::finished, &_context, [this] { onReply(); });
    _timeout = Clock::instance().delayedCall(TIMEOUT_MS, [this] { onTimeout(); }, &_context);
}

void GatherRemotePackageJSONCommand::onReply()
{
    QNetworkReply* reply = std::exchange(_reply, nullptr);
    reply->deleteLater();
    Clock::instance().cancel(_timeout);
    const QJsonDocument document = reply->error() == QNetworkReply::NoError
                                       ? QJsonDocument::fromJson(reply->readAll())
                                       : QJsonDocument();
    if (!document.isObject()) {
        Debug::warning(this, QStringLiteral("No remote file list: ") + reply->errorString());
        packageModel().goOffline();
    } else if (packageModel().setRemoteList(document.object())) {
        dispatch(AssetSyncEvent(versionMismatchType()));
    }
    finish();
}

void GatherRemotePackageJSONCommand::onTimeout()
{
    Debug::warning(this, QStringLiteral("The remote file list did not come in time."));
    dropReply();
    packageModel().goOffline();
    dispatch(ApplicationMessageEvent(ApplicationMessageEvent::SHOW_ALERT,
                                     WhiteLabelContext::instance().getString(TIMEOUT_MESSAGE_ID)));
    finish();
}

// An aborted reply reports itself as finished at once; it must not reach
// onReply() any more.
void GatherRemotePackageJSONCommand::dropReply()
{
    if (QNetworkReply* reply = std::exchange(_reply, nullptr)) {
        QObject::disconnect(reply, nullptr, &_context, nullptr);
        reply->abort();
        reply->deleteLater();
    }
}

void GatherRemotePackageJSONCommand::finish()
{
    Debug::info(this, QStringLiteral("done"));
    complete(true);
}
