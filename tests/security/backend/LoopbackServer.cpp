/*
 * Records incoming HTTP requests and answers them from a table the test fills. QHttpServer itself
 * gets no routes, so requests fall through to its missing handler and on to handle(). There a
 * request is stored first, then looked up by method and still-encoded path, and its reply is
 * written at once or parked in _held until releaseHeld(). All this runs in the Qt event loop, so a
 * test must let the loop turn before it looks at what arrived.
 */
#include "LoopbackServer.h"

#include <QFile>
#include <QHostAddress>
#include <QHttpServerRequest>
#include <QSslCertificate>
#include <QSslKey>
#include <stdexcept>

namespace {

QByteArray readFixture(const QString& name)
{
    QFile file(QStringLiteral(QUORB_TEST_FIXTURES "/tls/") + name);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("missing TLS fixture " + name.toStdString());
    return file.readAll();
}

QByteArray methodName(QHttpServerRequest::Method method)
{
    switch (method) {
    case QHttpServerRequest::Method::Get: return "GET";
    case QHttpServerRequest::Method::Put: return "PUT";
    case QHttpServerRequest::Method::Post: return "POST";
    case QHttpServerRequest::Method::Delete: return "DELETE";
    case QHttpServerRequest::Method::Head: return "HEAD";
    default: return "OTHER";
    }
}

}

QByteArray LoopbackServer::Request::header(const QByteArray& name) const
{
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

QUrlQuery LoopbackServer::Request::form() const
{
    // Form bodies encode a blank as "+"; QUrlQuery does not know that rule.
    QByteArray text = body;
    // Done before parsing, while a real plus sign is still "%2B" and can't be taken for a blank:
    // "a+b%2Bc" becomes "a%20b%2Bc", which decodes fully to "a b+c".
    text.replace('+', "%20");
    return QUrlQuery(QString::fromLatin1(text));
}

LoopbackServer::LoopbackServer(Tls tls) : _tls(tls != Tls::None)
{
    if (_tls) {
        const QString name = tls == Tls::Trusted ? QStringLiteral("server") : QStringLiteral("untrusted");
        _server.sslSetup(QSslCertificate(readFixture(name + ".pem")),
                         QSslKey(readFixture(name + ".key"), QSsl::Rsa, QSsl::Pem));
    }
    _server.setMissingHandler([this](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
        handle(request, std::move(responder));
    });
    // Port 0 lets the system pick a free port, so several servers can run side by side; listen()
    // returns the port it took, or 0 on failure.
    _port = _server.listen(QHostAddress::LocalHost, 0);
    if (_port == 0)
        throw std::runtime_error("loopback server could not listen");
}

LoopbackServer::~LoopbackServer() = default;

QString LoopbackServer::baseUrl() const
{
    return QStringLiteral("%1://127.0.0.1:%2").arg(_tls ? "https" : "http").arg(_port);
}

QString LoopbackServer::testCaFile()
{
    return QStringLiteral(QUORB_TEST_FIXTURES "/tls/test-ca.pem");
}

void LoopbackServer::route(const QByteArray& method, const QByteArray& path, Handler handler)
{
    // Assignment replaces an earlier handler for the same pair, so a test can change a route
    // midway.
    _routes[{method, path}] = std::move(handler);
}

void LoopbackServer::route(const QByteArray& method, const QByteArray& path, Reply reply)
{
    route(method, path, [reply](const Request&) { return reply; });
}

int LoopbackServer::count(const QByteArray& method, const QByteArray& path) const
{
    return int(std::count_if(_requests.begin(), _requests.end(),
                             [&](const Request& r) { return r.method == method && r.rawPath == path; }));
}

// The pointer leads into _requests and holds only until the next request is recorded, which may
// move the elements.
const LoopbackServer::Request* LoopbackServer::last(const QByteArray& method, const QByteArray& path) const
{
    for (auto it = _requests.rbegin(); it != _requests.rend(); ++it) {
        if (it->method == method && it->rawPath == path)
            return &*it;
    }
    return nullptr;
}

void LoopbackServer::handle(const QHttpServerRequest& request, QHttpServerResponder&& responder)
{
    Request recorded{methodName(request.method()), request.url().path(QUrl::FullyEncoded).toLatin1(),
                     request.query(), request.headers(), request.body()};
    // Stored before the lookup, so requests that end in 404 count too.
    _requests.push_back(recorded);
    const auto route = _routes.find({recorded.method, recorded.rawPath});
    const Reply reply = route == _routes.end() ? Reply{404, "{}"} : route->second(recorded);
    if (reply.hold) {
        // Moving the responder out keeps the exchange open after this handler returns; the reply
        // is fixed now, not at release.
        _held.emplace_back(std::make_unique<QHttpServerResponder>(std::move(responder)), reply);
        return;
    }
    answer(responder, reply);
}

void LoopbackServer::answer(QHttpServerResponder& responder, const Reply& reply)
{
    const auto status = static_cast<QHttpServerResponder::StatusCode>(reply.status);
    if (reply.location.isEmpty())
        responder.write(reply.body, reply.contentType, status);
    else
        responder.write(reply.body, {{"Content-Type", reply.contentType}, {"Location", reply.location}}, status);
}

void LoopbackServer::releaseHeld()
{
    auto held = std::move(_held);
    _held.clear();
    for (auto& [responder, reply] : held)
        answer(*responder, reply);
}
