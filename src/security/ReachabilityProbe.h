#pragma once

#include <QList>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>
#include <QPointer>
#include <functional>

class QNetworkAccessManager;

// Tells whether a URL answers with one of the statuses that count as
// reachable. Each start sends one probe request and reports once: true for a
// listed status, false for any other status, no answer, or no answer within
// the time-out on the app's clock.
class ReachabilityProbe : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 TIMEOUT_MS = 10000;

    ReachabilityProbe(QNetworkAccessManager& network, QNetworkRequest request, QList<int> reachableStatuses,
                      QObject* parent = nullptr);
    ~ReachabilityProbe() override;

    void start();
    void stop();
    bool isRunning() const { return _reply != nullptr; }
    bool available() const { return _available; }

Q_SIGNALS:
    void status(bool available);

private:
    void onFinished();
    void report(bool available);

    QNetworkAccessManager& _network;
    QNetworkRequest _request;
    QList<int> _reachableStatuses;
    QPointer<QNetworkReply> _reply;
    quint64 _timeout = 0;
    bool _available = false;
};
