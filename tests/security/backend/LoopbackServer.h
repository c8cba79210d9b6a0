#pragma once

#include <QByteArray>
#include <QHttpServer>
#include <QHttpServerResponder>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrlQuery>
#include <functional>
#include <map>
#include <memory>
#include <vector>

// A real HTTP or HTTPS server on 127.0.0.1 for the backend client's tests.
// Routes are (method, path) pairs with a handler; a request without a route
// answers 404. A handler may hold its answer back, and the test releases it
// later, to play a server that is slow or never answers.
class LoopbackServer
{
public:
    enum class Tls { None, Trusted, Untrusted };

    struct Request
    {
        QByteArray method;
        // The path as sent, still percent-encoded.
        QByteArray rawPath;
        QUrlQuery query;
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;

        QByteArray header(const QByteArray& name) const;
        QUrlQuery form() const;
    };

    struct Reply
    {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "application/json";
        bool hold = false;
        // Sent as the "Location" header when not empty (redirects).
        QByteArray location = {};
    };

    using Handler = std::function<Reply(const Request&)>;

    explicit LoopbackServer(Tls tls = Tls::None);
    ~LoopbackServer();

    // "http://127.0.0.1:port" or "https://127.0.0.1:port"; no slash at the end.
    QString baseUrl() const;
    quint16 port() const { return _port; }

    void route(const QByteArray& method, const QByteArray& path, Handler handler);
    void route(const QByteArray& method, const QByteArray& path, Reply reply);

    const std::vector<Request>& requests() const { return _requests; }
    int count(const QByteArray& method, const QByteArray& path) const;
    const Request* last(const QByteArray& method, const QByteArray& path) const;
    int heldCount() const { return int(_held.size()); }
    // Answers every held request with its reply.
    void releaseHeld();

    // The test CA that signed the trusted server certificate.
    static QString testCaFile();

private:
    void handle(const QHttpServerRequest& request, QHttpServerResponder&& responder);
    static void answer(QHttpServerResponder& responder, const Reply& reply);

    QHttpServer _server;
    quint16 _port = 0;
    bool _tls = false;
    std::map<std::pair<QByteArray, QByteArray>, Handler> _routes;
    std::vector<Request> _requests;
    std::vector<std::pair<std::unique_ptr<QHttpServerResponder>, Reply>> _held;
};
