#pragma once

#include "platform/ListenerScope.h"
#include "security/AbstractBackendService.h"

#include <QList>
#include <QNetworkAccessManager>
#include <QSslConfiguration>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class ApplicationModel;
class BackendSettings;
class CredentialsModel;
class EventBus;
class Injector;
class QNetworkReply;
class QNetworkRequest;
class ReachabilityProbe;

// The REST client of the backend: OAuth2 password and refresh-token grants,
// bearer calls with one token refresh at most per call, and a reachability
// probe of the base URL. Peers are verified against the system's trust store
// and, where the configuration names one, an extra CA file; verification is
// never switched off.
//
// The access token belongs to the login name it was obtained for: it is not
// used for any other name, and it is dropped when a session ends (logout or
// password change), so one user's token never fetches another's record.
class BackendService : public AbstractBackendService
{
public:
    static inline const QString ENDPOINT_O_AUTH = QStringLiteral("/oauth/token");
    static inline const QString ENDPOINT_USER = QStringLiteral("/v1/user");
    static inline const QString ENDPOINT_USER_DATA = QStringLiteral("/v1/user/data");
    static inline const QString ENDPOINT_JSON_ASSET = QStringLiteral("/v1/file/stage3de");
    static inline const QString ENDPOINT_TIMESTAMP = QStringLiteral("/v1/file/time");
    static inline const QString ENDPOINT_ENCRYPTED_DATA = QStringLiteral("/v1/user/{loginName}/encrypted-data");
    static inline const QString ENDPOINT_MENU = QStringLiteral("/v1/menu");

    static inline const QByteArray HEADER_AUTHORIZATION = QByteArrayLiteral("Authorization");
    static inline const QByteArray HEADER_CONTENT_TYPE = QByteArrayLiteral("Content-Type");
    static inline const QByteArray CONTENT_TYPE_FORM = QByteArrayLiteral("application/x-www-form-urlencoded");
    static inline const QByteArray CONTENT_TYPE_JSON = QByteArrayLiteral("application/json");

    // Statuses of the base URL that count as "reachable".
    static const QList<int> REACHABLE_STATUSES;
    // The HTTP layer's own limit for a stalled transfer.
    static constexpr int TRANSFER_TIMEOUT_MS = 30000;

    explicit BackendService(Injector& injector);
    ~BackendService() override;

    void init() override;
    void checkAvailability(AvailabilityCallback callback) override;
    void getToken(const QString& username, const QString& password, ResponseCallback callback) override;
    void sendPublicKey(const QString& publicKey, const QString& encPrivateKey, const QString& encRefreshToken,
                       const QString& oneTimePassword, const QString& timestamp, ResponseCallback callback) override;
    void getEncryptedData(const QString& username, ResponseCallback callback) override;
    void loadUserData(ResponseCallback callback) override;
    void getStage3DAssetList(const QString& os, const QString& quality, ResponseCallback callback) override;
    void getTimeStamp(ResponseCallback callback) override;
    QString getURL(const QString& endpoint) override;
    void loadMenu(ResponseCallback callback) override;

    // The body of sendPublicKey, also what the demo backend keeps: only the
    // values that are not empty, under their field names.
    static QByteArray publicKeyBody(const QString& publicKey, const QString& encPrivateKey,
                                    const QString& encRefreshToken, const QString& oneTimePassword,
                                    const QString& timestamp);

    bool hasValidAccessToken() const;
    void clearAccessToken();

private:
    using Headers = std::vector<std::pair<QByteArray, QByteArray>>;
    using FormFields = std::vector<std::pair<QString, QString>>;

    struct Call
    {
        QString endpoint;
        QByteArray method;
        Headers headers;
        FormFields form;
        QByteArray json;
        // How the URL appears in the log: without any login name in it.
        QString logEndpoint;
    };

    void callAPI(Call call, ResponseCallback callback);
    void oAuthCallAPI(Call call, ResponseCallback callback);
    void refreshToken(ResponseCallback callback);
    void tokenCall(const FormFields& form, const QString& owner, ResponseCallback callback);
    Headers tokenHeaders() const;
    std::optional<BackendResponseModel> storeToken(const BackendResponseModel& answer, const QString& owner);
    QNetworkReply* send(const Call& call, const QString& url);
    void finish(QNetworkReply* reply, const QString& url, const QString& logUrl, const QByteArray& method,
                const ResponseCallback& callback);
    QNetworkRequest request(const QString& url) const;
    const QSslConfiguration& sslConfiguration() const;
    void createProbe();
    void onProbeStatus(bool available);

    EventBus& _bus;
    CredentialsModel& _credentials;
    ApplicationModel& _application;
    BackendSettings& _settings;
    QNetworkAccessManager _network;
    mutable std::optional<QSslConfiguration> _ssl;
    std::unique_ptr<ReachabilityProbe> _probe;
    std::vector<AvailabilityCallback> _availabilityWaiters;
    ListenerScope _listeners;

    QString _accessToken;
    quint64 _accessTokenExpire = 0;
    qint64 _lastRefreshTime = 0;
    QString _accessTokenOwner;
};
