#include "EventLoopWait.h"
#include "LoopbackServer.h"

#include "platform/Clock.h"
#include "platform/EventBus.h"
#include "platform/Injector.h"
#include "security/BackendService.h"
#include "security/BackendSettings.h"
#include "security/ReachabilityProbe.h"
#include "shell/ApplicationEvent.h"
#include "shell/ApplicationModel.h"
#include "shell/CredentialsModel.h"
#include "shell/Debug.h"
#include "shell/SecurityEvent.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include <optional>

namespace {

const QByteArray CLIENT_CREDENTIALS = "dGVzdC1jbGllbnQ6dGVzdC1zZWNyZXQtMTIzNA==";

QByteArray tokenAnswer(const QString& accessToken, std::optional<double> expiresIn,
                       const QString& refreshToken = QStringLiteral("refresh-1"))
{
    QJsonObject token{{"access_token", accessToken}, {"refresh_token", refreshToken}, {"token_type", "bearer"}};
    if (expiresIn)
        token.insert("expires_in", *expiresIn);
    return QJsonDocument(token).toJson(QJsonDocument::Compact);
}

// One client against one loopback server, wired as the app wires it.
class ClientFixture
{
public:
    explicit ClientFixture(LoopbackServer::Tls tls = LoopbackServer::Tls::None, bool trustTestCa = true)
        : server(tls)
    {
        injector.mapValue(std::make_shared<EventBus>());
        injector.mapSingleton<CredentialsModel>();
        injector.mapSingleton<ApplicationModel>();
        BackendSettings settings({{"clientCredentials", QString::fromLatin1(CLIENT_CREDENTIALS)}}, QString());
        if (trustTestCa)
            settings.caCertificatesFile = LoopbackServer::testCaFile();
        injector.mapValue(std::make_shared<BackendSettings>(settings));
        injector.mapSingleton<BackendService>();
        injector.get<ApplicationModel>().setBackendUrl(server.baseUrl());
        client().init();
    }

    BackendService& client() { return injector.get<BackendService>(); }
    CredentialsModel& credentials() { return injector.get<CredentialsModel>(); }
    EventBus& bus() { return injector.get<EventBus>(); }

    template <class Call> BackendResponseModel await(Call call)
    {
        std::optional<BackendResponseModel> answer;
        int calls = 0;
        call([&](const BackendResponseModel& response) {
            answer = response;
            ++calls;
        });
        EXPECT_TRUE(waitUntil([&] { return answer.has_value(); })) << "no answer";
        EXPECT_EQ(calls, 1);
        return answer.value_or(BackendResponseModel());
    }

    BackendResponseModel grant(const QString& user = QStringLiteral("max"), const QString& invite = QStringLiteral("INV-1"))
    {
        return await([&](auto done) { client().getToken(user, invite, done); });
    }
    BackendResponseModel loadUserData()
    {
        return await([&](auto done) { client().loadUserData(done); });
    }

    Injector injector;
    LoopbackServer server;
};

class BackendServiceTest : public ::testing::Test
{
protected:
    void SetUp() override { Clock::instance().reset(); }
    void TearDown() override { Clock::instance().reset(); }
};

}

TEST_F(BackendServiceTest, PasswordGrantSendsClientCredentialsAndForm)
{
    ClientFixture f;
    f.server.route("POST", "/oauth/token", {200, tokenAnswer("access-1", 3600)});

    const auto answer = f.grant("max mustermann", "A+b&c=d 1");

    EXPECT_TRUE(answer.successful());
    EXPECT_EQ(answer.url, f.server.baseUrl() + "/oauth/token");
    EXPECT_EQ(QJsonDocument::fromJson(answer.response.toUtf8())["refresh_token"].toString(), "refresh-1");
    const auto* request = f.server.last("POST", "/oauth/token");
    ASSERT_TRUE(request);
    EXPECT_EQ(request->header("Authorization"), "Basic " + CLIENT_CREDENTIALS);
    EXPECT_EQ(request->header("Content-Type"), "application/x-www-form-urlencoded");
    const QUrlQuery form = request->form();
    EXPECT_EQ(form.queryItemValue("grant_type", QUrl::FullyDecoded), "password");
    EXPECT_EQ(form.queryItemValue("username", QUrl::FullyDecoded), "max mustermann");
    EXPECT_EQ(form.queryItemValue("password", QUrl::FullyDecoded), "A+b&c=d 1");
    EXPECT_TRUE(f.client().hasValidAccessToken() == false) << "the token belongs to the granted name only";
    f.credentials().setLoginName("max mustermann");
    EXPECT_TRUE(f.client().hasValidAccessToken());
}

TEST_F(BackendServiceTest, BearerCallUsesTheGrantedTokenWithoutRefresh)
{
    ClientFixture f;
    f.server.route("POST", "/oauth/token", {200, tokenAnswer("access-1", 3600)});
    f.server.route("GET", "/v1/user/data", {200, R"({"encryptedKey":"k","encryptedData":"d"})"});
    f.credentials().setLoginName("max");
    f.grant();

    const auto answer = f.loadUserData();

    EXPECT_TRUE(answer.successful());
    EXPECT_EQ(answer.response, R"({"encryptedKey":"k","encryptedData":"d"})");
    EXPECT_EQ(f.server.count("POST", "/oauth/token"), 1);
    EXPECT_EQ(f.server.last("GET", "/v1/user/data")->header("Authorization"), "bearer access-1");
}

TEST_F(BackendServiceTest, TokenExpiresAtExactlyItsLifetime)
{
    struct Case { qint64 elapsedMs; bool refreshes; };
    const Case cases[] = {{0, false}, {59999, false}, {60000, true}, {60001, true}};
    for (const auto& c : cases) {
        Clock::instance().reset();
        ClientFixture f;
        f.credentials().setLoginName("max");
        f.credentials().setRefreshToken("refresh-1");
        f.server.route("POST", "/oauth/token", [](const LoopbackServer::Request& r) {
            const bool refresh = r.form().queryItemValue("grant_type") == "refresh_token";
            return LoopbackServer::Reply{200, tokenAnswer(refresh ? "access-2" : "access-1", 60)};
        });
        f.server.route("GET", "/v1/user/data", {200, "{}"});
        f.grant();
        Clock::instance().advance(c.elapsedMs);

        f.loadUserData();

        SCOPED_TRACE(c.elapsedMs);
        EXPECT_EQ(f.server.count("POST", "/oauth/token"), c.refreshes ? 2 : 1);
        EXPECT_EQ(f.server.last("GET", "/v1/user/data")->header("Authorization"),
                  c.refreshes ? "bearer access-2" : "bearer access-1");
    }
}

TEST_F(BackendServiceTest, ZeroOrMissingLifetimeStillLetsTheCallGoOutOnce)
{
    for (const std::optional<double> lifetime : {std::optional<double>(0), std::optional<double>()}) {
        ClientFixture f;
        f.credentials().setLoginName("max");
        f.credentials().setRefreshToken("refresh-1");
        f.server.route("POST", "/oauth/token", {200, tokenAnswer("short-lived", lifetime)});
        f.server.route("GET", "/v1/user/data", {200, "{}"});

        EXPECT_TRUE(f.loadUserData().successful());
        EXPECT_TRUE(f.loadUserData().successful());

        EXPECT_EQ(f.server.count("POST", "/oauth/token"), 2) << "every call refreshes once";
        EXPECT_EQ(f.server.count("GET", "/v1/user/data"), 2);
        const QUrlQuery refresh = f.server.last("POST", "/oauth/token")->form();
        EXPECT_EQ(refresh.queryItemValue("grant_type"), "refresh_token");
        EXPECT_EQ(refresh.queryItemValue("refresh_token"), "refresh-1");
    }
}

TEST_F(BackendServiceTest, EveryHttpStatusIsDeliveredWithItsBody)
{
    ClientFixture f;
    f.credentials().setLoginName("max");
    f.server.route("POST", "/oauth/token", {200, tokenAnswer("access-1", 3600)});
    f.grant("max");
    struct Case { int status; bool successful; };
    for (const Case c : {Case{200, true}, Case{201, true}, Case{204, false}, Case{401, false}, Case{404, false},
                         Case{418, false}}) {
        const QByteArray body = c.status == 204 ? QByteArray() : QByteArray("status ") + QByteArray::number(c.status);
        f.server.route("GET", "/v1/user/data", {c.status, body});

        const auto answer = f.loadUserData();

        SCOPED_TRACE(c.status);
        EXPECT_EQ(answer.code, unsigned(c.status));
        EXPECT_EQ(answer.successful(), c.successful);
        EXPECT_EQ(answer.response, QString::fromLatin1(body));
        EXPECT_EQ(answer.url, f.server.baseUrl() + "/v1/user/data");
    }
}

TEST_F(BackendServiceTest, NoAnswerAtAllIs500WithTheErrorText)
{
    ClientFixture f;
    QString deadUrl;
    {
        LoopbackServer gone;
        deadUrl = gone.baseUrl();
    }
    f.injector.get<ApplicationModel>().setBackendUrl(deadUrl);

    const auto answer = f.await([&](auto done) { f.client().getTimeStamp(done); });

    EXPECT_EQ(answer.code, 500u);
    EXPECT_FALSE(answer.successful());
    EXPECT_FALSE(answer.response.isEmpty());
    EXPECT_EQ(answer.url, deadUrl + "/v1/file/time");
}

TEST_F(BackendServiceTest, FailedRefreshAnswersWithTheTokenEndpointsResponse)
{
    ClientFixture f;
    f.credentials().setLoginName("max");
    f.credentials().setRefreshToken("stale");
    f.server.route("POST", "/oauth/token", {404, R"({"error":"invalid_grant"})"});
    f.server.route("GET", "/v1/user/data", {200, "{}"});

    const auto answer = f.loadUserData();

    EXPECT_EQ(answer.code, 404u);
    EXPECT_EQ(answer.url, f.server.baseUrl() + "/oauth/token");
    EXPECT_EQ(f.server.count("GET", "/v1/user/data"), 0);
}

TEST_F(BackendServiceTest, MissingRefreshTokenFailsAtOnceWithoutRequest)
{
    ClientFixture f;
    f.credentials().setLoginName("max");
    int calls = 0;
    BackendResponseModel answer;
    f.client().loadUserData([&](const BackendResponseModel& r) {
        answer = r;
        ++calls;
    });

    EXPECT_EQ(calls, 1);
    EXPECT_EQ(answer.code, 500u);
    EXPECT_EQ(answer.url, f.server.baseUrl() + "/oauth/token");
    EXPECT_TRUE(f.server.requests().empty());
}

TEST_F(BackendServiceTest, SuccessfulTokenStatusWithUnusableBodyFailsTheWaitingCall)
{
    for (const QByteArray& body : {QByteArray("<html>proxy login</html>"), QByteArray(R"({"expires_in":60})")}) {
        ClientFixture f;
        f.credentials().setLoginName("max");
        f.credentials().setRefreshToken("refresh-1");
        f.server.route("POST", "/oauth/token", {200, body});
        f.server.route("GET", "/v1/user/data", {200, "{}"});

        const auto answer = f.loadUserData();

        EXPECT_FALSE(answer.successful()) << body.constData();
        EXPECT_EQ(answer.url, f.server.baseUrl() + "/oauth/token");
        EXPECT_EQ(f.server.count("GET", "/v1/user/data"), 0);
        EXPECT_FALSE(f.grant().successful()) << "a grant without a token is no success either";
    }
}

TEST_F(BackendServiceTest, TokenOfOneUserIsNeverUsedForAnother)
{
    ClientFixture f;
    f.server.route("POST", "/oauth/token", [](const LoopbackServer::Request& r) {
        const QString refresh = r.form().queryItemValue("refresh_token");
        return LoopbackServer::Reply{200, tokenAnswer(refresh.isEmpty() ? "token-alice" : "token-" + refresh, 3600)};
    });
    f.server.route("GET", "/v1/user/data", {200, "{}"});
    f.credentials().setLoginName("alice");
    f.grant("alice");
    f.loadUserData();
    EXPECT_EQ(f.server.last("GET", "/v1/user/data")->header("Authorization"), "bearer token-alice");

    f.credentials().setLoginName("bob");
    f.credentials().setRefreshToken("bob");
    f.loadUserData();

    EXPECT_EQ(f.server.last("GET", "/v1/user/data")->header("Authorization"), "bearer token-bob");
}

TEST_F(BackendServiceTest, SessionEndDropsTheToken)
{
    for (const QString& end : {SecurityEvent::LOGOUT_RESPONSE, SecurityEvent::CHANGE_PASSWORD_SUCCESS_RESPONSE,
                               SecurityEvent::CHANGE_PASSWORD_FAIL_RESPONSE}) {
        ClientFixture f;
        f.server.route("POST", "/oauth/token", {200, tokenAnswer("access-1", 3600)});
        f.credentials().setLoginName("max");
        f.grant("max");
        ASSERT_TRUE(f.client().hasValidAccessToken());

        f.bus().dispatchEvent(SecurityEvent(end));

        EXPECT_FALSE(f.client().hasValidAccessToken()) << end.toStdString();
    }
}

TEST_F(BackendServiceTest, PublicKeyBodyHoldsOnlyTheValuesGiven)
{
    ClientFixture f;
    f.credentials().setLoginName("max");
    f.server.route("POST", "/oauth/token", {200, tokenAnswer("access-1", 3600)});
    f.server.route("PUT", "/v1/user", {201, ""});
    f.grant("max");
    struct Case { QStringList args; QJsonObject expected; };
    const Case cases[] = {
        {{"PUB", "", "", "", ""}, {{"publicKey", "PUB"}}},
        {{"", "", "", "", ""}, {}},
        {{"PUB", "PRIV", "RT", "OTP", "1700000000"},
         {{"publicKey", "PUB"}, {"encryptedPrivateKey", "PRIV"}, {"encryptedRefreshTokenKey", "RT"},
          {"oneTimePassword", "OTP"}, {"publicKeyTimestamp", "1700000000"}}},
    };
    for (const auto& c : cases) {
        const auto& a = c.args;
        const auto answer = f.await([&](auto done) { f.client().sendPublicKey(a[0], a[1], a[2], a[3], a[4], done); });

        EXPECT_TRUE(answer.successful());
        const auto* request = f.server.last("PUT", "/v1/user");
        EXPECT_EQ(QJsonDocument::fromJson(request->body).object(), c.expected);
        EXPECT_EQ(request->header("Content-Type"), "application/json");
        EXPECT_EQ(request->header("Authorization"), "bearer access-1");
    }
}

TEST_F(BackendServiceTest, LoginNameStaysInsideItsPathSegment)
{
    ClientFixture f;
    f.server.route("GET", "/v1/user/a%2Fb%3Fc%20d/encrypted-data", {200, R"({"publicKey":"P"})"});

    const auto answer = f.await([&](auto done) { f.client().getEncryptedData("a/b?c d", done); });

    EXPECT_EQ(answer.code, 200u);
    ASSERT_EQ(f.server.requests().size(), 1u);
    EXPECT_TRUE(f.server.requests()[0].header("Authorization").isEmpty());
    EXPECT_TRUE(f.server.requests()[0].query.isEmpty());
}

TEST_F(BackendServiceTest, TimeStampAndAssetListRequests)
{
    ClientFixture f;
    f.credentials().setLoginName("max");
    f.server.route("POST", "/oauth/token", {200, tokenAnswer("access-1", 3600)});
    f.server.route("GET", "/v1/file/time", {200, "1767225600", "text/plain"});
    f.server.route("GET", "/v1/file/stage3de", {200, R"({"version":"3"})"});
    f.grant("max");

    const auto time = f.await([&](auto done) { f.client().getTimeStamp(done); });
    const auto list = f.await([&](auto done) { f.client().getStage3DAssetList("aos", "lo", done); });

    EXPECT_EQ(time.response, "1767225600");
    EXPECT_TRUE(f.server.last("GET", "/v1/file/time")->header("Authorization").isEmpty());
    EXPECT_EQ(list.response, R"({"version":"3"})");
    const auto* request = f.server.last("GET", "/v1/file/stage3de");
    EXPECT_EQ(request->query.queryItemValue("os"), "aos");
    EXPECT_EQ(request->query.queryItemValue("quality"), "lo");
}

// The client joins base and path as they stand; Qt's HTTP layer itself
// collapses the double slash on the wire.
TEST_F(BackendServiceTest, BaseUrlIsJoinedWithoutNormalising)
{
    ClientFixture f;
    f.server.route("GET", "/v1/file/time", {200, "1"});
    f.injector.get<ApplicationModel>().setBackendUrl(f.server.baseUrl() + "/");

    EXPECT_EQ(f.client().getURL("/v1/user/data"), f.server.baseUrl() + "//v1/user/data");
    EXPECT_EQ(f.await([&](auto done) { f.client().getTimeStamp(done); }).url, f.server.baseUrl() + "//v1/file/time");
}

TEST_F(BackendServiceTest, MenuIsNeverRequested)
{
    ClientFixture f;
    int calls = 0;
    f.client().loadMenu([&](const BackendResponseModel& answer) {
        ++calls;
        EXPECT_EQ(answer.url, "/v1/menu");
        EXPECT_EQ(answer.code, 500u);
        EXPECT_TRUE(answer.response.isEmpty());
    });
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(f.server.requests().empty());
}

TEST_F(BackendServiceTest, HttpsWithTheConfiguredCaIsAccepted)
{
    ClientFixture f(LoopbackServer::Tls::Trusted);
    f.server.route("GET", "/v1/file/time", {200, "42"});

    const auto answer = f.await([&](auto done) { f.client().getTimeStamp(done); });

    EXPECT_EQ(answer.code, 200u);
    EXPECT_EQ(answer.response, "42");
}

TEST_F(BackendServiceTest, HttpsPeerThatIsNotTrustedIsRefused)
{
    struct Case { const char* what; LoopbackServer::Tls tls; bool trustTestCa; };
    const Case cases[] = {
        {"self-signed certificate", LoopbackServer::Tls::Untrusted, true},
        {"CA not configured", LoopbackServer::Tls::Trusted, false},
    };
    for (const auto& c : cases) {
        ClientFixture f(c.tls, c.trustTestCa);
        f.server.route("GET", "/v1/file/time", {200, "42"});

        const auto answer = f.await([&](auto done) { f.client().getTimeStamp(done); });

        EXPECT_EQ(answer.code, 500u) << c.what;
        EXPECT_TRUE(f.server.requests().empty()) << c.what;
    }
}

TEST_F(BackendServiceTest, AvailabilityFollowsTheProbeStatus)
{
    struct Case { int status; bool available; };
    for (const Case c : {Case{200, true}, Case{204, true}, Case{401, true}, Case{404, false}, Case{500, false}}) {
        ClientFixture f;
        f.server.route("HEAD", "", {c.status, ""});
        f.server.route("HEAD", "/", {c.status, ""});
        f.bus().dispatchEvent(ApplicationEvent(ApplicationEvent::BOOT_COMPLETE));
        std::vector<bool> reports;

        f.client().checkAvailability([&](bool available) { reports.push_back(available); });
        f.client().checkAvailability([&](bool available) { reports.push_back(available); });

        ASSERT_TRUE(waitUntil([&] { return reports.size() == 2; })) << c.status;
        EXPECT_EQ(reports, std::vector<bool>(2, c.available)) << c.status;
        EXPECT_EQ(f.server.requests().size(), 1u) << "waiters share one probe report";
    }
}

TEST_F(BackendServiceTest, ProbeWithoutAnswerReportsUnreachableAfterItsTimeOut)
{
    ClientFixture f;
    f.server.route("HEAD", "", LoopbackServer::Reply{200, "", "text/plain", true});
    f.server.route("HEAD", "/", LoopbackServer::Reply{200, "", "text/plain", true});
    f.bus().dispatchEvent(ApplicationEvent(ApplicationEvent::BOOT_COMPLETE));
    std::optional<bool> report;
    f.client().checkAvailability([&](bool available) { report = available; });
    ASSERT_TRUE(waitUntil([&] { return f.server.heldCount() == 1; }));

    Clock::instance().advance(ReachabilityProbe::TIMEOUT_MS - 1);
    EXPECT_FALSE(report.has_value());
    Clock::instance().advance(1);

    EXPECT_EQ(report, false);
}

TEST_F(BackendServiceTest, LogCarriesUrlMethodAndStatusButNoSecret)
{
    ApplicationModel::DebugLoggingEnabled = true;
    Debug::reset(1);
    {
        ClientFixture f;
        f.credentials().setLoginName("geheimer.name");
        f.credentials().setRefreshToken("refresh-secret");
        f.server.route("POST", "/oauth/token", {200, tokenAnswer("access-secret", 0)});
        f.server.route("GET", "/v1/user/data", {200, R"({"encryptedData":"record-secret"})"});
        f.server.route("GET", "/v1/user/geheimer.name/encrypted-data", {200, "{}"});
        f.loadUserData();
        f.await([&](auto done) { f.client().getEncryptedData("geheimer.name", done); });

        const QString log = Debug::bufferedLines().join('\n');
        EXPECT_TRUE(log.contains("Call to: " + f.server.baseUrl() + "/v1/user/data Method: GET ResponeStatus: 200"));
        for (const char* secret : {"access-secret", "refresh-secret", "record-secret", "geheimer.name"})
            EXPECT_FALSE(log.contains(secret)) << secret;
    }
    ApplicationModel::DebugLoggingEnabled = false;
    Debug::reset();
}
