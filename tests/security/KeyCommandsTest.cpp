#include "CredentialTestContext.h"

#include "platform/ListenerScope.h"
#include "services/ProgressText.h"
#include "security/CheckTimeStampCommand.h"
#include "security/ClearCredentialModelCommand.h"
#include "security/ClearQuorbServiceModelCommand.h"
#include "security/ClearUserDataModelCommand.h"
#include "security/CryptoEvent.h"
#include "security/CredentialSeal.h"
#include "security/DecryptCredentialFilesCommand.h"
#include "security/DecryptProgressDataCommand.h"
#include "security/DecryptUserDataCommand.h"
#include "security/DeriveKeyCommand.h"
#include "security/EncryptProgressDataCommand.h"
#include "security/EncryptCredentialFilesCommand.h"
#include "security/GeneratePublicPrivateKeyCommand.h"
#include "security/GetTimeStampCommand.h"
#include "security/KeyType.h"
#include "security/LoadCredentialFilesCommand.h"
#include "security/SaveCredentialFilesCommand.h"
#include "security/SendCredentialKeysCommand.h"
#include "security/SendPublicKeyCommand.h"
#include "security/SwitchPasswordCommand.h"
#include "shell/ApplicationModel.h"
#include "shell/Debug.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QString RECORD_KEY = QStringLiteral("AAECAwQFBgcICQoLDA0ODw==");

}

// Key pairs are slow to make; the suite makes one and every test starts from
// a fresh context with it.
class KeyCommandsTest : public CredentialTestContext
{
protected:
    static void SetUpTestSuite()
    {
        CryptoService service;
        QEventLoop loop;
        ListenerScope scope;
        scope.listen(service, CryptoEvent::GENERATE_RSA_COMPLETE, [&](const Event&) { loop.quit(); });
        service.generateRSA();
        QTimer::singleShot(120000, &loop, &QEventLoop::quit);
        loop.exec();
        pair = {service.getRSAPublicKey(), service.getRSAPrivateKey()};
    }

    void deriveFrom(const QString& password)
    {
        credentials().setPassword(password);
        ASSERT_TRUE(run<DeriveKeyCommand>());
    }
    void setPlainCredentials(bool withTimeStamp = true)
    {
        credentials().setPublicKey(pair.first);
        credentials().setPrivateKey(pair.second);
        credentials().setRefreshToken("refresh-token-1");
        credentials().setTimeStamp(withTimeStamp ? "1700000000" : QString());
    }
    // The backend's answer for the record, made as the backend makes it.
    QString recordAnswer(const QString& record, const QString& publicKey)
    {
        return QString::fromUtf8(QJsonDocument(QJsonObject{
            {"encryptedKey", *crypto().encrypt(publicKey, RECORD_KEY, KeyType::RSA_PUBLIC)},
            {"encryptedData", *crypto().encrypt(RECORD_KEY, record, KeyType::AES)},
        }).toJson());
    }

    static inline std::pair<QString, QString> pair;
};

TEST_F(KeyCommandsTest, DerivationDependsOnPasswordAndUser)
{
    deriveFrom("Geheim!1");
    const QString first = credentials().derivedKey();
    EXPECT_EQ(QByteArray::fromBase64(first.toLatin1()).size(), 32);

    deriveFrom("Geheim!1");
    EXPECT_EQ(credentials().derivedKey(), first) << "a later login must find the same key";

    credentials().setLoginName("Erika Mustermann");
    deriveFrom("Geheim!1");
    EXPECT_NE(credentials().derivedKey(), first);
}

TEST_F(KeyCommandsTest, AFailedDerivationFailsTheStep)
{
    DeriveKeyCommand command;
    command.configure(injector, bus, nullptr);
    std::optional<bool> result;
    QEventLoop loop;
    command.addCompletionListener([&](bool success) {
        result = success;
        loop.quit();
    });
    credentials().setPassword("pw");
    command.execute();
    crypto().clearKeys(); // the module then answers "deriveKeyFailed"
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    loop.exec();
    ASSERT_TRUE(result);
    EXPECT_FALSE(*result);
    EXPECT_TRUE(credentials().derivedKey().isEmpty());
}

TEST_F(KeyCommandsTest, GeneratedPairGoesIntoTheModel)
{
    ASSERT_TRUE(run<GeneratePublicPrivateKeyCommand>());
    EXPECT_TRUE(credentials().publicKey().startsWith("-----BEGIN PUBLIC KEY-----"));
    EXPECT_TRUE(credentials().privateKey().startsWith("-----BEGIN PRIVATE KEY-----"));
    EXPECT_NE(credentials().publicKey(), pair.first);
}

TEST_F(KeyCommandsTest, CredentialTextsRoundTripUnderTheDerivedKey)
{
    deriveFrom("Geheim!1");
    setPlainCredentials();
    ASSERT_TRUE(run<EncryptCredentialFilesCommand>());
    EXPECT_EQ(credentials().publicKey(), pair.first) << "the public key stays plain";
    for (const QString& sealed : {credentials().privateKey(), credentials().refreshToken(), credentials().timeStamp()})
        EXPECT_FALSE(sealed.contains("PRIVATE KEY") || sealed.contains("refresh-token") || sealed == "1700000000");

    ASSERT_TRUE(run<DecryptCredentialFilesCommand>());
    EXPECT_EQ(credentials().privateKey(), pair.second);
    EXPECT_EQ(credentials().refreshToken(), "refresh-token-1");
    EXPECT_EQ(credentials().timeStamp(), "1700000000");
}

TEST_F(KeyCommandsTest, EncryptingWithAMissingTextChangesNothing)
{
    deriveFrom("Geheim!1");
    setPlainCredentials(false);
    EXPECT_FALSE(run<EncryptCredentialFilesCommand>());
    EXPECT_EQ(credentials().privateKey(), pair.second);
    EXPECT_EQ(credentials().refreshToken(), "refresh-token-1");
}

TEST_F(KeyCommandsTest, DecryptingWithoutTimeStampLeavesItEmpty)
{
    deriveFrom("Geheim!1");
    setPlainCredentials(false);
    credentials().setPrivateKey(*crypto().encrypt(credentials().derivedKey(), pair.second, KeyType::AES));
    credentials().setRefreshToken(*crypto().encrypt(credentials().derivedKey(), "token", KeyType::AES));
    EXPECT_TRUE(run<DecryptCredentialFilesCommand>());
    EXPECT_TRUE(credentials().timeStamp().isEmpty());
    EXPECT_EQ(credentials().privateKey(), pair.second);
}

TEST_F(KeyCommandsTest, AWrongPasswordFailsTheCredentialDecryptionEveryTime)
{
    deriveFrom("Geheim!1");
    setPlainCredentials();
    ASSERT_TRUE(run<EncryptCredentialFilesCommand>());
    const QString sealedPrivateKey = credentials().privateKey();

    for (const QString wrong : {"geheim!1", "Geheim!1 ", "", "Geheim!2"}) {
        deriveFrom(wrong);
        EXPECT_FALSE(run<DecryptCredentialFilesCommand>()) << wrong.toStdString();
        EXPECT_EQ(credentials().privateKey(), sealedPrivateKey) << "nothing decrypted goes into the model";
    }
}

// Registration stores the keys as files; a later login reads them back, and
// they must still decrypt the record the backend encrypts for that public key.
TEST_F(KeyCommandsTest, KeyTextsSurviveTheCredentialFiles)
{
    deriveFrom("Geheim!1");
    setPlainCredentials();
    ASSERT_TRUE(run<EncryptCredentialFilesCommand>());
    ASSERT_TRUE(run<SaveCredentialFilesCommand>());
    ASSERT_TRUE(run<ClearCredentialModelCommand>());

    deriveFrom("Geheim!1");
    ASSERT_TRUE(run<LoadCredentialFilesCommand>());
    ASSERT_TRUE(run<DecryptCredentialFilesCommand>());
    EXPECT_EQ(credentials().publicKey(), pair.first);
    EXPECT_EQ(credentials().privateKey(), pair.second);

    userData().setEncryptedData(recordAnswer("{\"FirstName\":\"Max\"}", credentials().publicKey()));
    ASSERT_TRUE(run<DecryptUserDataCommand>());
    EXPECT_EQ(userData().decryptedData(), "{\"FirstName\":\"Max\"}");
}

TEST_F(KeyCommandsTest, TheRecordDecryptsOnlyToJsonUnderTheRightPrivateKey)
{
    credentials().setPrivateKey(pair.second);
    const QString otherPublicKey = [this] {
        EXPECT_TRUE(run<GeneratePublicPrivateKeyCommand>());
        const QString key = credentials().publicKey();
        credentials().setPrivateKey(pair.second);
        return key;
    }();
    struct Case { const char* what; QString answer; bool valid; };
    const Case cases[] = {
        {"an object", recordAnswer(R"({"BeforeTax":3360})", pair.first), true},
        {"a bare number", recordAnswer("42", pair.first), true},
        {"a bare text", recordAnswer("\"text\"", pair.first), true},
        {"encrypted for another key", recordAnswer(R"({"BeforeTax":3360})", otherPublicKey), false},
        {"a record that is not JSON", recordAnswer("BeforeTax=3360", pair.first), false},
        {"two values", recordAnswer("1,2", pair.first), false},
        {"an empty record", recordAnswer("", pair.first), false},
        {"an answer that is not JSON", "<html>", false},
        {"an answer without the record key", R"({"encryptedData":"AAAA"})", false},
        {"a record key that is not text", R"({"encryptedKey":5,"encryptedData":"AAAA"})", false},
    };
    for (const auto& c : cases) {
        userData().setEncryptedData(c.answer);
        userData().setDecryptedData({});
        credentials().setLoginValidated(!c.valid);
        EXPECT_EQ(run<DecryptUserDataCommand>(), c.valid) << c.what;
        EXPECT_EQ(credentials().loginValidated(), c.valid) << c.what;
        EXPECT_EQ(userData().decryptedData().isEmpty(), !c.valid) << c.what;
    }
}

TEST_F(KeyCommandsTest, TheProgressOpensInBothFormsAndTheEarlierOneIsRewritten)
{
    deriveFrom("Geheim!1");
    // Two progress texts that read, told apart by their typed salary.
    ProgressText::Content content;
    content.salary = 3000;
    const QString current = ProgressText::write(content);
    content.salary = 4000;
    const QString oldForm = ProgressText::write(content);
    const CredentialSeal seal(crypto(), credentials().derivedKey(), prefix());
    userData().setEncryptedProgressData(*seal.seal("progress", current));
    ASSERT_TRUE(run<DecryptProgressDataCommand>());
    EXPECT_EQ(userData().decryptedProgressData(), current);

    const QString legacy = *crypto().encrypt(credentials().derivedKey(), oldForm, KeyType::AES);
    writeFile(userFile("progress"), legacy.toUtf8());
    userData().setEncryptedProgressData(legacy);
    ASSERT_TRUE(run<DecryptProgressDataCommand>());
    EXPECT_EQ(userData().decryptedProgressData(), oldForm);
    const auto rewritten = readFile(userFile("progress"));
    ASSERT_TRUE(rewritten);
    const auto reopened = seal.open("progress", QString::fromUtf8(*rewritten));
    ASSERT_TRUE(reopened);
    EXPECT_FALSE(reopened->legacy) << "rewritten with its role bound";
    EXPECT_EQ(reopened->text, oldForm);

    userData().setEncryptedProgressData({});
    userData().setDecryptedProgressData("kept");
    EXPECT_TRUE(run<DecryptProgressDataCommand>()) << "no progress yet";
    EXPECT_EQ(userData().decryptedProgressData(), "kept");
}

TEST_F(KeyCommandsTest, ServerTimeIsTakenAsItCame)
{
    setOnline(false);
    EXPECT_FALSE(run<GetTimeStampCommand>());
    EXPECT_EQ(backend().calls, 0);

    setOnline(true);
    backend().timeStampAnswer = ScriptedBackend::failed(503);
    EXPECT_FALSE(run<GetTimeStampCommand>());
    EXPECT_TRUE(credentials().timeStamp().isEmpty());

    backend().timeStampAnswer = ScriptedBackend::ok("1712345678");
    EXPECT_TRUE(run<GetTimeStampCommand>());
    EXPECT_EQ(credentials().timeStamp(), "1712345678");
}

TEST_F(KeyCommandsTest, PasswordAgeDecidesExpiry)
{
    struct Case { const char* what; bool online; std::optional<BackendResponseModel> answer; QString stored; bool expired; };
    const auto server = [](const QString& body) { return ScriptedBackend::ok(body); };
    const Case cases[] = {
        {"age 0", true, server("1700000000"), "1700000000", true},
        {"stored later than server", true, server("1700000000"), "1700000001", true},
        {"age 7775999", true, server("1707775999"), "1700000000", false},
        {"age 7776000", true, server("1707776000"), "1700000000", true},
        {"age 1", true, server("1700000001"), "1700000000", false},
        {"no stored time, online", true, server("1700000000"), "", true},
        {"no stored time, offline", false, std::nullopt, "", false},
        {"failed answer", true, ScriptedBackend::failed(500), "1", false},
        {"server answer not a number", true, server("n/a"), "1700000000", false},
        {"stored time not a number", true, server("1700000000"), "abc", true},
        {"blanks and sign before the digits", true, server("  +1700000100 s"), " 1700000000xyz", false},
        {"negative stored time", true, server("100"), "-7775900", true},
        {"huge numbers", true, server("99999999999999999999999"), "1", true},
    };
    for (const auto& c : cases) {
        setOnline(c.online);
        backend().timeStampAnswer = c.answer;
        credentials().setTimeStamp(c.stored);
        credentials().setPasswordExpired(!c.expired);
        EXPECT_TRUE(run<CheckTimeStampCommand>()) << c.what;
        EXPECT_EQ(credentials().passwordExpired(), c.expired) << c.what;
    }
}

TEST_F(KeyCommandsTest, OnlyThePublicKeyIsSent)
{
    EXPECT_FALSE(run<SendPublicKeyCommand>()) << "no public key";
    EXPECT_FALSE(backend().sent);

    setPlainCredentials();
    backend().sendKeyAnswer = BackendResponseModel({}, {}, 201);
    EXPECT_TRUE(run<SendPublicKeyCommand>());
    ASSERT_TRUE(backend().sent);
    EXPECT_EQ(backend().sent->publicKey, pair.first);
    EXPECT_TRUE(backend().sent->encPrivateKey.isEmpty() && backend().sent->encRefreshToken.isEmpty()
                && backend().sent->oneTimePassword.isEmpty() && backend().sent->timestamp.isEmpty());

    backend().sendKeyAnswer = ScriptedBackend::failed(401);
    EXPECT_FALSE(run<SendPublicKeyCommand>());
}

TEST_F(KeyCommandsTest, MultiDeviceSendsAllCredentialTexts)
{
    EXPECT_FALSE(run<SendCredentialKeysCommand>());

    setPlainCredentials();
    credentials().setApiKey("INVITE-123");
    backend().sendKeyAnswer = ScriptedBackend::ok({});
    EXPECT_TRUE(run<SendCredentialKeysCommand>());
    ASSERT_TRUE(backend().sent);
    EXPECT_EQ(backend().sent->encRefreshToken, "refresh-token-1");
    EXPECT_EQ(backend().sent->oneTimePassword, "INVITE-123");
    EXPECT_EQ(backend().sent->timestamp, "1700000000");
}

TEST_F(KeyCommandsTest, SwitchingNeedsBothPasswords)
{
    struct Case { QString password; QString newPassword; bool ok; QString after; };
    const Case cases[] = {
        {"old", "new", true, "new"},
        {"old", "", false, "old"},
        {"", "new", false, ""},
    };
    for (const auto& c : cases) {
        credentials().setPassword(c.password);
        credentials().setNewPassword(c.newPassword);
        EXPECT_EQ(run<SwitchPasswordCommand>(), c.ok);
        EXPECT_EQ(credentials().password(), c.after);
        EXPECT_EQ(credentials().newPassword(), c.newPassword);
    }
}

TEST_F(KeyCommandsTest, ClearingEndsTheSessionButKeepsTheUser)
{
    deriveFrom("Geheim!1");
    setPlainCredentials();
    credentials().setNewPassword("new");
    credentials().setApiKey("invite");
    credentials().setInitialized(true);
    credentials().setLoginValidated(true);
    credentials().setPasswordExpired(true);
    const QString prefixBefore = prefix();

    ASSERT_TRUE(run<ClearCredentialModelCommand>());
    const auto& m = credentials();
    for (const QString& field : {m.derivedKey(), m.publicKey(), m.privateKey(), m.refreshToken(), m.newPassword(),
                                 m.password(), m.timeStamp(), m.apiKey()})
        EXPECT_TRUE(field.isEmpty());
    EXPECT_FALSE(m.loginValidated());
    EXPECT_FALSE(m.passwordExpired());
    EXPECT_TRUE(m.initialized());
    EXPECT_EQ(m.loginName(), "Max Mustermann");
    EXPECT_EQ(prefix(), prefixBefore);
    EXPECT_TRUE(crypto().getDerivedKey().isEmpty());

    userData().setEncryptedData("a");
    userData().setDecryptedData("b");
    userData().setEncryptedProgressData("c");
    userData().setDecryptedProgressData("d");
    ASSERT_TRUE(run<ClearUserDataModelCommand>());
    for (const QString& field : {userData().encryptedData(), userData().decryptedData(),
                                 userData().encryptedProgressData(), userData().decryptedProgressData()})
        EXPECT_TRUE(field.isEmpty());
}

TEST_F(KeyCommandsTest, TheLiveProgressIsEncryptedUnderTheDerivedKey)
{
    deriveFrom("Geheim!1");
    userData().setDecryptedProgressData("stale progress of the login");
    userData().setEncryptedProgressData("before");
    EXPECT_FALSE(run<EncryptProgressDataCommand>()) << "no proven session, nothing to save";
    EXPECT_EQ(userData().encryptedProgressData(), "before");

    credentials().setLoginValidated(true);
    EXPECT_FALSE(run<EncryptProgressDataCommand>()) << "no record set up: its progress would be the defaults";
    EXPECT_EQ(userData().encryptedProgressData(), "before");

    injector.get<QuorbService>().setup(R"({"FirstName":"Max","DateOfBirth":"01.01.1980","BeforeTax":4000,"Sex":"m"})");
    ASSERT_TRUE(run<EncryptProgressDataCommand>());
    const CredentialSeal seal(crypto(), credentials().derivedKey(), prefix());
    const auto opened = seal.open("progress", userData().encryptedProgressData());
    ASSERT_TRUE(opened);
    EXPECT_FALSE(opened->legacy);
    EXPECT_EQ(opened->text, injector.get<QuorbService>().progressData());

    credentials().setDerivedKey({});
    userData().setEncryptedProgressData("before");
    EXPECT_FALSE(run<EncryptProgressDataCommand>()) << "no key, nothing to save";
    EXPECT_EQ(userData().encryptedProgressData(), "before");
}

TEST_F(KeyCommandsTest, NoSecretReachesTheLog)
{
    ApplicationModel::DebugLoggingEnabled = true;
    Debug::reset(1); // nothing listens there: every line stays in the buffer
    deriveFrom("Geheim!1");
    const QString derivedKey = credentials().derivedKey();
    setPlainCredentials();
    ASSERT_TRUE(run<EncryptCredentialFilesCommand>());
    ASSERT_TRUE(run<SaveCredentialFilesCommand>());
    ASSERT_TRUE(run<LoadCredentialFilesCommand>());
    ASSERT_TRUE(run<DecryptCredentialFilesCommand>());
    userData().setEncryptedData(recordAnswer(R"({"BeforeTax":3360})", pair.first));
    ASSERT_TRUE(run<DecryptUserDataCommand>());
    deriveFrom("wrong");
    EXPECT_FALSE(run<DecryptCredentialFilesCommand>());
    const QStringList lines = Debug::bufferedLines();
    ApplicationModel::DebugLoggingEnabled = false;
    Debug::reset();

    ASSERT_FALSE(lines.isEmpty());
    const QString log = lines.join('\n');
    for (const QString& secret : {QString("Geheim!1"), derivedKey, QString("refresh-token-1"),
                                  pair.second.mid(40, 40), RECORD_KEY, QString("BeforeTax")})
        EXPECT_FALSE(log.contains(secret)) << secret.toStdString();
}

TEST_F(KeyCommandsTest, ClearingThePensionServiceDropsTheModel)
{
    auto& service = injector.get<QuorbService>();
    const QString emptyProgress = service.progressData();
    service.setup(R"({"FirstName":"Max","DateOfBirth":"01.01.1980","BeforeTax":4000,"Sex":"m"})");
    ASSERT_NE(service.progressData(), emptyProgress);

    ASSERT_TRUE(run<ClearQuorbServiceModelCommand>());
    EXPECT_EQ(service.progressData(), emptyProgress);
}
