/*
 * Sends the HTTP calls and turns each reply into a BackendResponseModel for the caller's callback.
 * Calls that need a token go through oAuthCallAPI(), which uses the access token held in memory or
 * first fetches one with the stored refresh token; the others go straight to callAPI(). Both ways
 * meet in send() and finish(). The token, its owner, its lifetime and its fetch time are set and
 * cleared together. init() must run before session events can clear them.
 */
#include "security/BackendService.h"

#include "platform/Clock.h"
#include "platform/EventBus.h"
#include "platform/Injector.h"
#include "security/BackendSettings.h"
#include "security/ReachabilityProbe.h"
#include "shell/ApplicationEvent.h"
#include "shell/ApplicationModel.h"
#include "shell/CredentialsModel.h"
#include "shell/Debug.h"
#include "shell/SecurityEvent.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QSslCertificate>
#include <QUrl>
#include <QUrlQuery>
#include <cmath>
#include <limits>

namespace {

const QString LOGIN_NAME_PLACEHOLDER = QStringLiteral("{loginName}");

// Joins the pairs as name=value with "&" between them. Encoding both sides keeps separators inside
// a value from splitting it: os "a b" and quality "x&y" give "os=a%20b&quality=x%26y". send() uses
// the same text for bodies and for query strings.
QByteArray formBody(const std::vector<std::pair<QString, QString>>& fields)
{
    QByteArray body;
    for (const auto& [name, value] : fields) {
        if (!body.isEmpty())
            body += '&';
        body += QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    }
    return body;
}

// "expires_in" in whole seconds: a fraction is cut off, and a missing,
// negative or absurd value counts as 0 so that the token is refreshed.
quint64 lifetimeOf(const QJsonValue& value)
{
    // A lifetime sent as text also reads as 0, since only a JSON number converts here.
    const double seconds = value.toDouble(0);
    // Half of the largest millisecond count, in seconds, so that the later multiplication by 1000
    // cannot overflow.
    constexpr double maxSeconds = double(std::numeric_limits<qint64>::max() / 1000 / 2);
    if (!std::isfinite(seconds) || seconds <= 0 || seconds > maxSeconds)
        return 0;
    return quint64(seconds);
}

}

// 401 is in the list because a server that demands a login has still answered.
const QList<int> BackendService::REACHABLE_STATUSES = {200, 202, 204, 205, 206, 401};

BackendService::BackendService(Injector& injector)
    : _bus(injector.get<EventBus>()), _credentials(injector.get<CredentialsModel>()),
      _application(injector.get<ApplicationModel>()), _settings(injector.get<BackendSettings>())
{
    // A redirect to another scheme, host or port fails the call instead of being followed.
    _network.setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
    // Aborts a stalled transfer, so that the reply finishes and its callback gets an answer.
    _network.setTransferTimeout(TRANSFER_TIMEOUT_MS);
}

BackendService::~BackendService() = default;

void BackendService::init()
{
    // Makes a repeated init() replace the listeners instead of doubling them.
    _listeners.clear();
    _listeners.listen(_bus, ApplicationEvent::BOOT_COMPLETE, [this](const Event&) { createProbe(); });
    // A session's token must not outlive it.
    for (const QString& type : {SecurityEvent::LOGOUT_RESPONSE, SecurityEvent::CHANGE_PASSWORD_SUCCESS_RESPONSE,
                                SecurityEvent::CHANGE_PASSWORD_FAIL_RESPONSE})
        _listeners.listen(_bus, type, [this](const Event&) { clearAccessToken(); });
}

// Drops any earlier probe and builds one for the current backend URL. With an empty URL no probe
// exists afterwards, which checkAvailability() tests for.
void BackendService::createProbe()
{
    _probe.reset();
    if (_application.backendUrl().isEmpty())
        return;
    _probe = std::make_unique<ReachabilityProbe>(_network, request(_application.backendUrl()), REACHABLE_STATUSES);
    QObject::connect(_probe.get(), &ReachabilityProbe::status, &_network,
                     [this](bool available) { onProbeStatus(available); });
}

void BackendService::checkAvailability(AvailabilityCallback callback)
{
    // Covers a check made before the boot event has built the probe.
    if (!_probe)
        createProbe();
    // Still no probe means no backend URL, so the caller hears false at once, before this method
    // returns.
    if (!_probe) {
        callback(false);
        return;
    }
    // Queued ahead of the start, so a status that comes at once already finds its waiter. Callers
    // that ask while a probe runs share its result.
    _availabilityWaiters.push_back(std::move(callback));
    _probe->start();
}

void BackendService::onProbeStatus(bool available)
{
    _probe->stop();
    // The list is emptied before the callbacks run. A callback that asks again then joins a new
    // list instead of changing the one being walked.
    auto waiters = std::exchange(_availabilityWaiters, {});
    for (const auto& waiter : waiters)
        waiter(available);
}

void BackendService::getToken(const QString& username, const QString& password, ResponseCallback callback)
{
    tokenCall({{"grant_type", "password"}, {"username", username}, {"password", password}}, username,
              std::move(callback));
}

void BackendService::refreshToken(ResponseCallback callback)
{
    // Without a refresh token no request goes out; the callback gets a 500 answer before this
    // method returns.
    if (_credentials.refreshToken().isEmpty()) {
        Debug::error(this, QStringLiteral("Call to refreshToken() failed. Missing refreshToken!"));
        callback(BackendResponseModel(getURL(ENDPOINT_O_AUTH), QStringLiteral("Missing refresh token"),
                                      BackendResponseModel::STATUS_INTERNAL_SERVER_ERROR));
        return;
    }
    tokenCall({{"grant_type", "refresh_token"}, {"refresh_token", _credentials.refreshToken()}},
              _credentials.loginName(), std::move(callback));
}

// Shared path of login and refresh. The owner is the login name the token will belong to, and
// hasValidAccessToken() compares it later.
void BackendService::tokenCall(const FormFields& form, const QString& owner, ResponseCallback callback)
{
    Call call{ENDPOINT_O_AUTH, "POST", tokenHeaders(), form, {}, ENDPOINT_O_AUTH};
    callAPI(std::move(call), [this, owner, callback = std::move(callback)](const BackendResponseModel& answer) {
        if (!answer.successful()) {
            callback(answer);
            return;
        }
        // The token is stored before the callback runs, because oAuthCallAPI() reads it there to
        // send the waiting call.
        if (auto unusable = storeToken(answer, owner)) {
            callback(*unusable);
            return;
        }
        callback(answer);
    });
}

BackendService::Headers BackendService::tokenHeaders() const
{
    // The configured credentials follow "Basic " as they stand; no Base64 step takes place here.
    return {{HEADER_AUTHORIZATION, "Basic " + _settings.clientCredentials.toUtf8()},
            {HEADER_CONTENT_TYPE, CONTENT_TYPE_FORM}};
}

// Keeps the token of a successful grant. A successful status whose body is
// not a token answer is turned into a failed answer, so that the caller
// neither waits forever nor takes the body for its own result.
std::optional<BackendResponseModel> BackendService::storeToken(const BackendResponseModel& answer,
                                                               const QString& owner)
{
    // A body that is no JSON object reads as an empty one and so ends in the missing-token branch,
    // which leaves an earlier token untouched.
    const QJsonObject token = QJsonDocument::fromJson(answer.response.toUtf8()).object();
    const QString accessToken = token.value(JSON_FIELD_ACCESS_TOKEN).toString();
    if (accessToken.isEmpty()) {
        Debug::error(this, QStringLiteral("Token answer without access token."));
        return BackendResponseModel(answer.url, QStringLiteral("Unusable token answer"),
                                    BackendResponseModel::STATUS_INTERNAL_SERVER_ERROR);
    }
    _accessToken = accessToken;
    _accessTokenExpire = lifetimeOf(token.value(JSON_FIELD_EXPIRES_IN));
    // The lifetime counts from the arrival of the answer; this time is in milliseconds, the
    // lifetime in seconds.
    _lastRefreshTime = Clock::instance().now();
    _accessTokenOwner = owner;
    return std::nullopt;
}

// A token counts only for the login name it was fetched for, so a change of user forces a refresh.
// With a lifetime of 300 it holds up to an age of 299999 milliseconds. A negative age, after the
// clock was set back, counts as expired, and a lifetime of 0 never passes.
bool BackendService::hasValidAccessToken() const
{
    if (_accessToken.isEmpty() || _accessTokenOwner != _credentials.loginName())
        return false;
    const qint64 age = Clock::instance().now() - _lastRefreshTime;
    return age >= 0 && quint64(age) < _accessTokenExpire * 1000;
}

void BackendService::clearAccessToken()
{
    _accessToken.clear();
    _accessTokenOwner.clear();
    _accessTokenExpire = 0;
    _lastRefreshTime = 0;
}

// Adds the bearer header and sends the call, after a refresh if the token is no longer valid. A
// 401 to the call itself goes to the caller and is not retried.
void BackendService::oAuthCallAPI(Call call, ResponseCallback callback)
{
    if (hasValidAccessToken()) {
        call.headers.emplace_back(HEADER_AUTHORIZATION, "bearer " + _accessToken.toUtf8());
        callAPI(std::move(call), std::move(callback));
        return;
    }
    refreshToken([this, call = std::move(call), callback = std::move(callback)](const BackendResponseModel& answer) mutable {
        if (!answer.successful()) {
            // The caller receives the refresh's own failure, so its URL is that of the token
            // endpoint, not of the intended call.
            callback(answer);
            return;
        }
        // Sent with the new token even when its lifetime is 0: one refresh per call.
        call.headers.emplace_back(HEADER_AUTHORIZATION, "bearer " + _accessToken.toUtf8());
        callAPI(std::move(call), std::move(callback));
    });
}

QByteArray BackendService::publicKeyBody(const QString& publicKey, const QString& encPrivateKey,
                                         const QString& encRefreshToken, const QString& oneTimePassword,
                                         const QString& timestamp)
{
    QJsonObject body;
    // The pairs hold references, not copies; they are used only within this call, while the
    // arguments are alive.
    const std::pair<const QString&, const QString&> fields[] = {
        {JSON_FIELD_PUBLIC_KEY, publicKey},
        {JSON_FIELD_ENCRYPTED_PRIVATE_KEY, encPrivateKey},
        {JSON_FIELD_ENCRYPTED_REFRESH_TOKEN, encRefreshToken},
        {JSON_FIELD_ONE_TIME_PASSWORD, oneTimePassword},
        {JSON_FIELD_TIMESTAMP, timestamp},
    };
    for (const auto& [name, value] : fields) {
        if (!value.isEmpty())
            body.insert(name, value);
    }
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

void BackendService::sendPublicKey(const QString& publicKey, const QString& encPrivateKey,
                                   const QString& encRefreshToken, const QString& oneTimePassword,
                                   const QString& timestamp, ResponseCallback callback)
{
    Call call{ENDPOINT_USER, "PUT", {{HEADER_CONTENT_TYPE, CONTENT_TYPE_JSON}}, {},
              publicKeyBody(publicKey, encPrivateKey, encRefreshToken, oneTimePassword, timestamp), ENDPOINT_USER};
    oAuthCallAPI(std::move(call), std::move(callback));
}

void BackendService::getEncryptedData(const QString& username, ResponseCallback callback)
{
    QString endpoint = ENDPOINT_ENCRYPTED_DATA;
    // Encoding keeps the name inside one path segment: "a/b" becomes "a%2Fb". The log endpoint
    // stays the unfilled template, and the call carries no token.
    endpoint.replace(LOGIN_NAME_PLACEHOLDER, QString::fromLatin1(QUrl::toPercentEncoding(username)));
    callAPI({endpoint, "GET", {}, {}, {}, ENDPOINT_ENCRYPTED_DATA}, std::move(callback));
}

void BackendService::loadUserData(ResponseCallback callback)
{
    oAuthCallAPI({ENDPOINT_USER_DATA, "GET", {}, {}, {}, ENDPOINT_USER_DATA}, std::move(callback));
}

void BackendService::getStage3DAssetList(const QString& os, const QString& quality, ResponseCallback callback)
{
    // As this is a GET, send() puts the two fields into the query string; the answer's URL stays
    // without them.
    oAuthCallAPI({ENDPOINT_JSON_ASSET, "GET", {}, {{"os", os}, {"quality", quality}}, {}, ENDPOINT_JSON_ASSET},
                 std::move(callback));
}

void BackendService::getTimeStamp(ResponseCallback callback)
{
    callAPI({ENDPOINT_TIMESTAMP, "GET", {}, {}, {}, ENDPOINT_TIMESTAMP}, std::move(callback));
}

QString BackendService::getURL(const QString& endpoint)
{
    // Plain joining: no slash is added or removed between the two parts.
    return _application.backendUrl() + endpoint;
}

void BackendService::loadMenu(ResponseCallback callback)
{
    // The menu always comes from the packaged file; no request is sent.
    callback(BackendResponseModel(ENDPOINT_MENU, QString(), BackendResponseModel::STATUS_INTERNAL_SERVER_ERROR));
}

void BackendService::callAPI(Call call, ResponseCallback callback)
{
    const QString url = getURL(call.endpoint);
    const QString logUrl = getURL(call.logEndpoint);
    QNetworkReply* reply = send(call, url);
    // Failed replies emit finished as well, so success and failure share this one path to the
    // callback.
    QObject::connect(reply, &QNetworkReply::finished, &_network,
                     [this, reply, url, logUrl, method = call.method, callback = std::move(callback)] {
                         finish(reply, url, logUrl, method, callback);
                     });
}

QNetworkReply* BackendService::send(const Call& call, const QString& url)
{
    QString target = url;
    QByteArray body = call.json;
    // Form fields become the query of a GET and the body of other methods, where they take the
    // place of any JSON.
    if (!call.form.empty()) {
        if (call.method == "GET")
            target += QLatin1Char('?') + QString::fromLatin1(formBody(call.form));
        else
            body = formBody(call.form);
    }
    QNetworkRequest req = request(target);
    for (const auto& [name, value] : call.headers)
        req.setRawHeader(name, value);
    if (call.method == "GET")
        return _network.get(req);
    return _network.sendCustomRequest(req, call.method, body);
}

void BackendService::finish(QNetworkReply* reply, const QString& url, const QString& logUrl,
                            const QByteArray& method, const ResponseCallback& callback)
{
    // Deletion waits for the event loop, because the reply is still emitting its signal and is
    // read below.
    reply->deleteLater();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    BackendResponseModel answer(url, QString(), BackendResponseModel::STATUS_INTERNAL_SERVER_ERROR);
    // A status means that an HTTP answer came, even a 404, and its body is passed on. Without one,
    // as after a refused connection, the preset 500 stays and the error text stands in for the
    // body.
    if (status.isValid()) {
        answer.code = status.toUInt();
        answer.response = QString::fromUtf8(reply->readAll());
        Debug::info(this, QStringLiteral("Call to: %1 Method: %2 ResponeStatus: %3")
                                    .arg(logUrl, QString::fromLatin1(method))
                                    .arg(answer.code));
    } else {
        answer.response = reply->errorString();
        Debug::error(this, QStringLiteral("Error calling %1 Error: %2").arg(logUrl, answer.response));
    }
    callback(answer);
}

// Both the probe and the API calls take their requests from here, so they share one TLS
// configuration.
QNetworkRequest BackendService::request(const QString& url) const
{
    QNetworkRequest req{QUrl(url)};
    req.setSslConfiguration(sslConfiguration());
    return req;
}

// The system's trust store, plus the configured CA file. Peer verification
// stays at its default (required) whatever happens here.
const QSslConfiguration& BackendService::sslConfiguration() const
{
    // Built on first use and kept, so a CA file configured later has no effect on this object.
    if (_ssl)
        return *_ssl;
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    if (!_settings.caCertificatesFile.isEmpty()) {
        const auto extra = QSslCertificate::fromPath(_settings.caCertificatesFile, QSsl::Pem);
        // A file that yields no certificate is logged and the default trust store stays in use, so
        // calls still go out.
        if (extra.isEmpty())
            Debug::error(this, QStringLiteral("No CA certificate in %1").arg(_settings.caCertificatesFile));
        else
            ssl.setCaCertificates(QSslConfiguration::systemCaCertificates() + extra);
    }
    // Set explicitly, since the default configuration is shared by the whole process and can be
    // changed elsewhere.
    ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
    _ssl = ssl;
    return *_ssl;
}
