#include "content/GatherRemotePackageJSONCommand.h"

#include "content/ResourcesDataModel.h"
#include "shell/ApplicationMessageEvent.h"
#include "shell/ApplicationModel.h"
#include "shell/Debug.h"
#include "shell/DeviceUtil.h"
#include "shell/whitelabel/WhiteLabelContext.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QUrl>

QString GatherRemotePackageJSONCommand::resolution()
{
    return DeviceUtil::isSmartphone() ? QStringLiteral("lo") : QStringLiteral("hi");
}

void GatherRemotePackageJSONCommand::execute()
{
    Debug::info(this, QStringLiteral("init"));
    ResourcesDataModel& model = packageModel();
    const QUrl url(inject<ApplicationModel>().fileBackendUrl() + listPath());
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))) {
        // Later, as a failed request would: a sync sequence started by a
        // notice must not end before its starter has marked it active.
        Clock::instance().delayedCall(0, [this] { onAnswer(false, QByteArray()); }, &_context);
        return;
    }
    // The reply belongs to the model's connection, so an answer after the
    // time-out still reaches the model when this command is long gone.
    QNetworkReply* reply = model.network().get(QNetworkRequest(url));
    QPointer<QObject> alive(&_context);
    QObject::connect(reply, &QNetworkReply::finished, reply, [this, alive, reply, model = &model] {
        reply->deleteLater();
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        const bool ok = reply->error() == QNetworkReply::NoError && status.toInt() >= 200 && status.toInt() < 300;
        const QByteArray text = reply->readAll();
        if (alive)
            onAnswer(ok, text);
        else if (!model->isActive())
            takeAnswer(*model, ok, text);
    });
    _timeout = Clock::instance().delayedCall(TIMEOUT_MS, [this] { onTimeout(); }, &_context);
}

void GatherRemotePackageJSONCommand::takeAnswer(ResourcesDataModel& model, bool ok, const QByteArray& text)
{
    if (ok && ResourcesDataModel::isPackageList(text)) {
        model.init();
        model.storeAssetJSON(text);
        model.createDeltaIDs();
    } else {
        model.initOffline();
    }
}

void GatherRemotePackageJSONCommand::onAnswer(bool ok, const QByteArray& text)
{
    if (isCompleted()) {
        if (!packageModel().isActive())
            takeAnswer(packageModel(), ok, text);
        return;
    }
    Clock::instance().cancel(_timeout);
    if (!ok)
        Debug::warning(this, QStringLiteral("No remote file list; the stored one stands in."));
    takeAnswer(packageModel(), ok, text);
    finish();
}

void GatherRemotePackageJSONCommand::onTimeout()
{
    Debug::warning(this, QStringLiteral("The remote file list did not come in time."));
    dispatch(ApplicationMessageEvent(ApplicationMessageEvent::SHOW_ALERT,
                                     WhiteLabelContext::instance().getString(TIMEOUT_MESSAGE_ID)));
    packageModel().initOffline();
    finish();
}

void GatherRemotePackageJSONCommand::finish()
{
    Debug::info(this, QStringLiteral("done"));
    complete(true);
}
