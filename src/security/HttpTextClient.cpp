#include "security/HttpTextClient.h"

#include <QNetworkReply>
#include <QUrl>

HttpTextClient::HttpTextClient()
{
    _network.setTransferTimeout(TRANSFER_TIMEOUT_MS);
    // As the backend client: a redirect to another scheme, host or port is
    // refused, so a content list never comes from a server it was not asked of.
    _network.setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
}

void HttpTextClient::get(const QString& url, Callback callback)
{
    QNetworkReply* reply = _network.get(QNetworkRequest(QUrl(url)));
    QObject::connect(reply, &QNetworkReply::finished, &_network, [reply, callback = std::move(callback)] {
        reply->deleteLater();
        Answer answer;
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        answer.status = status.isValid() ? status.toInt() : 0;
        answer.ok = answer.status >= 200 && answer.status < 300;
        answer.body = reply->readAll();
        if (!answer.ok)
            answer.error = reply->error() != QNetworkReply::NoError
                ? reply->errorString()
                : QStringLiteral("HTTP status %1").arg(answer.status);
        callback(answer);
    });
}
