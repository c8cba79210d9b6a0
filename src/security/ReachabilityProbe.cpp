/*
 * Sends one HEAD request at a time and races its answer against a clock timer. Whichever comes
 * first goes through report(), which calls stop() to drop the other before the signal goes out.
 */
#include "security/ReachabilityProbe.h"

#include "platform/Clock.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

ReachabilityProbe::ReachabilityProbe(QNetworkAccessManager& network, QNetworkRequest request,
                                     QList<int> reachableStatuses, QObject* parent)
    : QObject(parent), _network(network), _request(std::move(request)),
      _reachableStatuses(std::move(reachableStatuses))
{
}

ReachabilityProbe::~ReachabilityProbe()
{
    stop();
}

void ReachabilityProbe::start()
{
    if (_reply)
        return;
    _reply = _network.head(_request);
    connect(_reply, &QNetworkReply::finished, this, &ReachabilityProbe::onFinished);
    _timeout = Clock::instance().delayedCall(TIMEOUT_MS, [this] { report(false); }, this);
}

void ReachabilityProbe::stop()
{
    Clock::instance().cancel(_timeout);
    _timeout = 0;
    if (QNetworkReply* reply = _reply) {
        // Cleared and disconnected before abort(), which emits finished() and would otherwise
        // re-enter onFinished(). deleteLater() is needed because this may run inside the reply's
        // own signal.
        _reply = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

void ReachabilityProbe::onFinished()
{
    const QVariant code = _reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    report(code.isValid() && _reachableStatuses.contains(code.toInt()));
}

void ReachabilityProbe::report(bool available)
{
    // Stopping first leaves the probe idle, so a listener may call start() again from the signal.
    stop();
    _available = available;
    Q_EMIT status(available);
}
