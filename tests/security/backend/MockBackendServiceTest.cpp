/*
 * Tests the demo backend that answers from built-in user records, and the proxy that chooses
 * between it and the network. A demo answer arrives inside the call, so the tests fetch it through
 * call() without an event loop, while the proxy tests wait because an answer may come over the
 * network. A record can be loaded only after a public key is registered, and it is then opened
 * with the matching private key. RSA pairs are shared between tests because making them takes
 * long.
 */
#include "EventLoopWait.h"
#include "LoopbackServer.h"
#include "SessionTestContext.h"

#include "security/AbstractBackendService.h"
#include "security/BackendSettings.h"
#include "security/Crypto.h"
#include "security/CryptoService.h"
#include "security/KeyType.h"
#include "security/MockBackendService.h"
#include "shell/PackagedFiles.h"
#include "services/QuorbService.h"
#include "shell/CredentialsModel.h"

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// A key pair for the demo backend's answers; made once, it is slow.
struct KeyPair
{
    QString publicKey;
    QString privateKey;
};

KeyPair makeKeyPair()
{
    auto& crypto = Crypto::getInstance();
    bool done = false;
    ListenerScope scope;
    // The listener is in place before the generation starts, so the event can't be missed. It
    // writes to a local variable, and the scope object is declared after that variable and so goes
    // first.
    scope.listen(crypto, "generateRSAComplete", [&](const Event&) { done = true; });
    crypto.generateRSA();
    // Waits up to two minutes, since the time to find RSA primes varies widely.
    EXPECT_TRUE(waitUntil([&] { return done; }, 120000));
    return {crypto.getRSAPublicKey(), crypto.getRSAPrivateKey()};
}

// The static is filled on the first call and kept for the whole process, so a run that picks other
// tests doesn't pay for it.
const KeyPair& firstPair()
{
    static const KeyPair pair = makeKeyPair();
    return pair;
}

// A second, different pair, needed to show that a record sealed for one key doesn't open with
// another.
const KeyPair& secondPair()
{
    static const KeyPair pair = makeKeyPair();
    return pair;
}

// The callback writes to a local variable, so it must run before the operation returns. If it
// doesn't, the check fails and an empty model is returned, which lets the test go on to its own
// comparisons.
BackendResponseModel call(const std::function<void(AbstractBackendService::ResponseCallback)>& operation)
{
    std::optional<BackendResponseModel> answer;
    operation([&](const BackendResponseModel& r) { answer = r; });
    EXPECT_TRUE(answer.has_value()) << "the demo backend answers before the call returns";
    return answer.value_or(BackendResponseModel());
}

// Opens an answer of loadUserData as the login does.
QString openRecord(const BackendResponseModel& answer, const QString& privateKey)
{
    const QJsonObject sealed = QJsonDocument::fromJson(answer.response.toUtf8()).object();
    auto& crypto = Crypto::getInstance();
    // The record is sealed in two layers: the RSA private key opens a short record key, and that
    // key opens the AES data. A private key that doesn't fit stops at the first layer and gives an
    // empty text.
    const auto recordKey = crypto.decrypt(privateKey, sealed["encryptedKey"].toString(), KeyType::RSA_PRIVATE);
    if (!recordKey)
        return {};
    return crypto.decrypt(*recordKey, sealed["encryptedData"].toString(), KeyType::AES).value_or(QString());
}

class MockBackendServiceTest : public ::testing::Test
{
protected:
    // Sets the demo user on every call, so a test can use mock() as its first step without other
    // setup.
    MockBackendService& mock()
    {
        auto& service = ctx.injector.get<MockBackendService>();
        service.setMockuser("nwdemo");
        return service;
    }

    SessionTestContext ctx;
};

}

// The total is made of 3 demo users, 23 test cases named testcase01 to testcase23, and 15 others,
// whose names hold an underscore. Adding a record means changing these counts.
TEST(MockUsersTest, TableHoldsEveryDemoAndTestUser)
{
    const auto& users = MockBackendService::MOCK_USERS();

    EXPECT_EQ(users.size(), 41);
    for (const char* name : {"nwdemo", "nwdemo2", "nwdemo3"})
        EXPECT_TRUE(users.contains(name)) << name;
    for (int n = 1; n <= 23; ++n)
        EXPECT_TRUE(users.contains(QStringLiteral("testcase%1").arg(n, 2, 10, QChar('0')))) << n;
    int further = 0;
    for (auto it = users.begin(); it != users.end(); ++it) {
        if (!it.key().startsWith("nwdemo") && !it.key().startsWith("testcase")) {
            ++further;
            EXPECT_TRUE(it.key().contains('_')) << it.key().toStdString();
        }
    }
    EXPECT_EQ(further, 15);
}

TEST(MockUsersTest, EveryRecordSetsUpThePensionService)
{
    const auto& users = MockBackendService::MOCK_USERS();
    for (auto it = users.begin(); it != users.end(); ++it) {
        // A new service for each record, so nothing set up by one record can hide a gap in the
        // next.
        QuorbService service;
        EXPECT_NO_THROW(service.setup(it.value())) << it.key().toStdString();
        EXPECT_FALSE(service.progressData().isEmpty()) << it.key().toStdString();
    }
}

TEST(MockUsersTest, DemoRecordsHaveTheirKeyFigures)
{
    struct Case { const char* name; const char* sex; int birthYear; int children; const char* group; const char* policy; double salary; };
    const Case cases[] = {
        {"nwdemo", "w", 1989, 1, "21", "9400", 3360},
        {"nwdemo2", "m", 1960, 2, "11", "9005", 19938},
        {"nwdemo3", "w", 1963, 2, "31", "9004", 5736.17},
    };
    for (const auto& c : cases) {
        const QJsonObject r = QJsonDocument::fromJson(MockBackendService::MOCK_USERS().value(c.name).toUtf8()).object();
        SCOPED_TRACE(c.name);
        EXPECT_EQ(r["Sex"].toString(), c.sex);
        EXPECT_TRUE(r["DateOfBirth"].toString().endsWith(QString::number(c.birthYear)));
        EXPECT_EQ(r["Children"].toArray().size(), c.children);
        EXPECT_EQ(r["EmpSubgroup"].toString(), c.group);
        EXPECT_EQ(r["PolicyCode"].toString(), c.policy);
        EXPECT_DOUBLE_EQ(r["BeforeTax"].toDouble(), c.salary);
        // Going through QVariant accepts both the number 1 and the text "1"; QJsonValue::toInt()
        // would give 0 for a text.
        EXPECT_EQ(QVariant(r["FamilyStatus"].toVariant()).toInt(), 1) << "married";
    }
    const QJsonObject demo = QJsonDocument::fromJson(MockBackendService::MOCK_USERS().value("nwdemo").toUtf8()).object();
    EXPECT_EQ(demo["CurDcAmount"].toDouble(), 20);
    const QJsonObject third = QJsonDocument::fromJson(MockBackendService::MOCK_USERS().value("nwdemo3").toUtf8()).object();
    for (const char* key : {"RDEIN", "RV_EINKOMMEN", "BSGRD", "PPROZ", "GARK"})
        EXPECT_TRUE(third.contains(key)) << key;
}

// The records differ from a common base in a few fields only. The loop pins sex and family status
// by number, so a change to one record can't slip into the others unnoticed.
TEST(MockUsersTest, TestCasesShareTheirBase)
{
    for (int n = 1; n <= 23; ++n) {
        const QString name = QStringLiteral("testcase%1").arg(n, 2, 10, QChar('0'));
        const QJsonObject r = QJsonDocument::fromJson(MockBackendService::MOCK_USERS().value(name).toUtf8()).object();
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(r["FirstName"].toString(), "Testcase");
        EXPECT_EQ(r["LastName"].toString(), QStringLiteral("No. %1").arg(n, 2, 10, QChar('0')));
        EXPECT_EQ(r["DateOfBirth"].toString(), "01.01.1990");
        EXPECT_EQ(r["BeforeTax"].toDouble(), 3000);
        EXPECT_EQ(r["Sex"].toString(), n == 2 ? "m" : "w");
        EXPECT_EQ(r["FamilyStatus"].toInt(), (n == 3 || n == 4 || n == 23) ? 1 : 0);
        // Cases 1 to 6 and 23 write the key with a capital G, the rest with a small one. JSON keys
        // are case-sensitive, so the loop checks that one spelling is there and the other is not.
        const bool misspelt = n <= 6 || n == 23;
        EXPECT_EQ(r.contains("EmpSubGroup"), misspelt);
        EXPECT_EQ(r.contains("EmpSubgroup"), !misspelt);
    }
}

// Nothing has registered a key in this context, so there is nothing to seal the record with and
// the answer is 412.
TEST_F(MockBackendServiceTest, UnregisteredUserInAFreshRunGetsPreconditionFailed)
{
    const auto answer = call([&](auto done) { mock().loadUserData(done); });

    EXPECT_EQ(answer.code, 412u);
    EXPECT_EQ(answer.url, "/v1/user/data");
}

// Registering again replaces the earlier key: the record opens with the second private key and not
// with the first.
TEST_F(MockBackendServiceTest, RecordIsSealedForTheLastRegisteredKey)
{
    call([&](auto done) { mock().sendPublicKey(firstPair().publicKey, "", "", "", "", done); });
    const auto sent = call([&](auto done) { mock().sendPublicKey(secondPair().publicKey, "", "", "", "", done); });
    EXPECT_EQ(sent.code, 201u);
    EXPECT_TRUE(sent.url.isEmpty());

    const auto answer = call([&](auto done) { mock().loadUserData(done); });

    ASSERT_EQ(answer.code, 200u);
    EXPECT_EQ(openRecord(answer, secondPair().privateKey), MockBackendService::MOCK_USERS().value("nwdemo"));
    EXPECT_TRUE(openRecord(answer, firstPair().privateKey).isEmpty());
    QFile file(ctx.storagePath("nwdemo_backend_encrypted_data"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The exact comparison also shows that the arguments passed as empty texts leave no entries in
    // the file.
    EXPECT_EQ(QJsonDocument::fromJson(file.readAll()).object(),
              QJsonObject({{"publicKey", secondPair().publicKey}}));
}

TEST_F(MockBackendServiceTest, StoredFileOutlivesTheRun)
{
    call([&](auto done) { mock().sendPublicKey(firstPair().publicKey, "PRIV", "", "", "", done); });
    // A second context with its own storage plays the restarted app. Only the copied file links
    // the two, so whatever the later service knows must come from it.
    SessionTestContext later;
    const QString file = QStringLiteral("nwdemo_backend_encrypted_data");
    ASSERT_TRUE(QFile::copy(ctx.storagePath(file), later.storagePath(file)));
    auto& restarted = later.injector.get<MockBackendService>();
    restarted.setMockuser("nwdemo");

    const auto answer = call([&](auto done) { restarted.loadUserData(done); });
    // The name passed in has no effect here; the file of the user set by setMockuser() is read.
    const auto credentials = call([&](auto done) { restarted.getEncryptedData("ignored", done); });

    EXPECT_EQ(openRecord(answer, firstPair().privateKey), MockBackendService::MOCK_USERS().value("nwdemo"));
    EXPECT_EQ(credentials.code, 200u);
    EXPECT_EQ(QJsonDocument::fromJson(credentials.response.toUtf8()).object()["encryptedPrivateKey"].toString(), "PRIV");
}

TEST_F(MockBackendServiceTest, EncryptedDataWithoutFileIs500)
{
    const auto answer = call([&](auto done) { mock().getEncryptedData("nwdemo", done); });
    EXPECT_EQ(answer.code, 500u);
    // The URL in the answer keeps its placeholder; the login name isn't filled in.
    EXPECT_EQ(answer.url, "/v1/user/{loginName}/encrypted-data");
}

TEST_F(MockBackendServiceTest, TokenNeedsTheDemoInviteCodeAndADemoName)
{
    // Read from the settings, so the test follows a changed code as long as it keeps its length of
    // 10.
    const QString invite = BackendSettings().demoInviteCode;
    ASSERT_EQ(invite.size(), 10);
    struct Case { QString user; QString password; unsigned code; };
    // Name and code must both match exactly: a name in capitals, a code with a character in front
    // and an empty code each give 401.
    for (const Case& c : {Case{"nwdemo", invite, 200}, Case{"testcase05", invite, 200}, Case{"nwdemo", "x" + invite, 401},
                          Case{"NWDEMO", invite, 401}, Case{"nwdemo", "", 401}}) {
        const auto answer = call([&](auto done) { mock().getToken(c.user, c.password, done); });
        EXPECT_EQ(answer.code, c.code) << c.user.toStdString();
        EXPECT_TRUE(answer.url.isEmpty());
        if (c.code == 200) {
            const QJsonObject token = QJsonDocument::fromJson(answer.response.toUtf8()).object();
            EXPECT_FALSE(token["access_token"].toString().isEmpty());
            EXPECT_FALSE(token["refresh_token"].toString().isEmpty());
            EXPECT_EQ(token["expires_in"].toInt(), 100);
        }
    }
}

TEST_F(MockBackendServiceTest, SmallAnswers)
{
    // Taken before the call and compared with a later reading, so the answer, in whole seconds,
    // must lie between the two.
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    const auto time = call([&](auto done) { mock().getTimeStamp(done); });
    EXPECT_EQ(time.url, "/v1/file/time");
    EXPECT_GE(time.response.toLongLong(), before);
    EXPECT_LE(time.response.toLongLong(), QDateTime::currentSecsSinceEpoch());

    const auto menu = call([&](auto done) { mock().loadMenu(done); });
    EXPECT_EQ(menu.code, 500u);
    EXPECT_EQ(menu.url, "/v1/menu");

    EXPECT_EQ(mock().getURL("/v1/user/data"), "/v1/user/data");
    std::optional<bool> available;
    mock().checkAvailability([&](bool a) { available = a; });
    // Comparing the optional with true also proves that the callback has run.
    EXPECT_EQ(available, true);
    // The call must throw; returning normally reaches ADD_FAILURE. An exception that isn't a
    // std::logic_error isn't caught here and fails the test as well.
    try {
        mock().getStage3DAssetList("aos", "lo", [](const BackendResponseModel&) {});
        ADD_FAILURE() << "the demo backend has no asset list";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Method has to be overridden.");
    }
}

// Demo names are matched exactly, so capitals, a trailing blank or an empty name lead to the
// network. For a demo name getURL() returns the bare path, for others the path behind the server's
// base URL.
TEST(ProxyBackendServiceTest, DemoNamesStayOffTheNetwork)
{
    LoopbackServer server;
    server.route("GET", "/v1/file/time", {200, "7"});
    struct Case { QString loginName; bool demo; };
    for (const Case& c : {Case{"nwdemo", true}, Case{"testcase23", true}, Case{"NWDEMO", false}, Case{"nwdemo ", false},
                          Case{QString(), false}, Case{"max", false}}) {
        SessionTestContext ctx(server.baseUrl());
        ctx.credentials().setLoginName(c.loginName);
        auto& proxy = ctx.injector.get<AbstractBackendService>();
        std::optional<BackendResponseModel> answer;
        // The server is shared by all cases, so the check uses the difference: 0 new requests for
        // a demo name, 1 for another.
        const int requestsBefore = int(server.requests().size());

        proxy.getTimeStamp([&](const BackendResponseModel& r) { answer = r; });
        ASSERT_TRUE(waitUntil([&] { return answer.has_value(); }));

        SCOPED_TRACE(c.loginName.toStdString());
        EXPECT_EQ(int(server.requests().size()) - requestsBefore, c.demo ? 0 : 1);
        EXPECT_EQ(proxy.getURL("/v1/user/data"), c.demo ? "/v1/user/data" : server.baseUrl() + "/v1/user/data");
        if (c.demo) {
            EXPECT_EQ(ctx.injector.get<MockBackendService>().mockuser(), c.loginName);
        }
    }
}

TEST(ProxyBackendServiceTest, SwitchedOffDemoBackendServesNobody)
{
    LoopbackServer server;
    server.route("GET", "/v1/file/time", {200, "7"});
    SessionTestContext ctx(server.baseUrl());
    // Switched off before the proxy is fetched and used; the demo name must then go to the server
    // like any other.
    ctx.injector.get<BackendSettings>().demoBackendEnabled = false;
    ctx.credentials().setLoginName("nwdemo");
    std::optional<BackendResponseModel> answer;

    ctx.injector.get<AbstractBackendService>().getTimeStamp([&](const BackendResponseModel& r) { answer = r; });

    ASSERT_TRUE(waitUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(server.count("GET", "/v1/file/time"), 1);
}

TEST(PackagedConfigurationTest, DemoBackendIsOnWithSettingsOfTheirForm)
{
    const BackendSettings packaged;

    EXPECT_TRUE(packaged.demoBackendEnabled);
    // 16 bytes in Base64 take 6 groups of 4 characters, which makes 24. The text length is checked
    // too, because fromBase64() by default skips characters that don't belong to the alphabet.
    EXPECT_EQ(QByteArray::fromBase64(packaged.demoRecordKey.toLatin1()).size(), 16);
    EXPECT_EQ(packaged.demoRecordKey.size(), 24);
    EXPECT_EQ(packaged.clientCredentials.size(), 32);
    EXPECT_TRUE(packaged.caCertificatesFile.isEmpty());
}
