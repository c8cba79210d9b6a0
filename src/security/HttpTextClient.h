#pragma once

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QString>
#include <functional>

// Plain GET requests for the remote content files (CMS lists, maintenance
// notices): no headers of its own, certificates verified against the
// system's trust store, redirects followed only within the same origin.
// An answer is delivered even when the caller that
// asked has finished meanwhile; only the destruction of the client drops it.
class HttpTextClient
{
public:
    struct Answer
    {
        // An HTTP answer with a 2xx status.
        bool ok = false;
        // 0 when no HTTP answer came.
        int status = 0;
        QByteArray body;
        QString error;
    };
    using Callback = std::function<void(const Answer&)>;

    static constexpr int TRANSFER_TIMEOUT_MS = 30000;

    HttpTextClient();

    void get(const QString& url, Callback callback);

private:
    QNetworkAccessManager _network;
};
