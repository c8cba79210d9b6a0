#include "platform/NativeCrypto.h"

#include "StatusRecorder.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QThreadPool>
#include <gtest/gtest.h>

namespace {

const QString AES = QString::fromLatin1(NativeCrypto::KEY_TYPE_AES);
const QString PUBLIC = QString::fromLatin1(NativeCrypto::KEY_TYPE_PUBLIC);
const QString PRIVATE = QString::fromLatin1(NativeCrypto::KEY_TYPE_PRIVATE);

// Base64 of 16 bytes: the form of the demo backend's record key.
const QString RECORD_KEY_128 = QStringLiteral("AAECAwQFBgcICQoLDA0ODw==");
// What "Geheim!1" derives to for the identity "max_5fa_".
const QString DERIVED_KEY = QStringLiteral("U1qFassg0z8ZCnbFQiTOm8SQIAKxFgolA4TxWl+9Mx4=");

}

class NativeCryptoTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        module = new NativeCrypto;
        StatusRecorder recorder(*module);
        module->generateRSA();
        ASSERT_TRUE(recorder.waitFor(1));
        ASSERT_EQ(recorder.notices[0].code, "generateRSAComplete");
        publicKey = module->getRSAPublicKey();
        privateKey = module->getRSAPrivateKey();
    }
    static void TearDownTestSuite()
    {
        QThreadPool::globalInstance()->waitForDone();
        delete module;
    }

    static inline NativeCrypto* module = nullptr;
    static inline QString publicKey;
    static inline QString privateKey;
};

TEST_F(NativeCryptoTest, DerivationAnswersLaterOnTheOwningThread)
{
    StatusRecorder recorder(*module);
    module->deriveKey("Geheim!1", "max_5fa_");
    EXPECT_TRUE(recorder.notices.empty()) << "the answer must not come before the caller returns to its loop";

    ASSERT_TRUE(recorder.waitFor(1));
    EXPECT_EQ(recorder.notices[0].code, "deriveKeyComplete");
    EXPECT_EQ(recorder.notices[0].thread, QThread::currentThread());
    EXPECT_EQ(module->getDerivedKey(), DERIVED_KEY);
}

TEST_F(NativeCryptoTest, GeneratedPairIsAvailableAsText)
{
    EXPECT_TRUE(publicKey.startsWith("-----BEGIN PUBLIC KEY-----"));
    EXPECT_TRUE(privateKey.startsWith("-----BEGIN PRIVATE KEY-----"));
}

TEST_F(NativeCryptoTest, EveryKeyKindRoundTrips)
{
    const QString derivedKey = DERIVED_KEY;
    struct Case { const char* what; QString encryptKey; QString encryptKind; QString decryptKey; QString decryptKind; };
    const Case cases[] = {
        {"derived 256-bit key", derivedKey, AES, derivedKey, AES},
        {"128-bit record key", RECORD_KEY_128, AES, RECORD_KEY_128, AES},
        {"key pair", publicKey, PUBLIC, privateKey, PRIVATE},
    };
    const QString texts[] = {QString(), QStringLiteral("1712345678"), QString::fromUtf8("Gr\u00fc\u00dfe \xf0\x9f\x91\x8b")};
    for (const auto& c : cases) {
        for (const auto& text : texts) {
            const auto sealed = module->encrypt(c.encryptKey, text, c.encryptKind);
            ASSERT_TRUE(sealed) << c.what;
            EXPECT_NE(*sealed, text);
            const auto opened = module->decrypt(c.decryptKey, *sealed, c.decryptKind);
            ASSERT_TRUE(opened) << c.what;
            EXPECT_EQ(*opened, text) << c.what;
        }
    }
}

TEST_F(NativeCryptoTest, CipherTextsAndKeysSurviveAJsonString)
{
    const auto sealed = module->encrypt(publicKey, RECORD_KEY_128, PUBLIC);
    ASSERT_TRUE(sealed);
    const QJsonObject carried{{"publicKey", publicKey}, {"privateKey", privateKey}, {"encryptedKey", *sealed}};
    const auto parsed = QJsonDocument::fromJson(QJsonDocument(carried).toJson()).object();

    EXPECT_EQ(parsed["publicKey"].toString(), publicKey);
    EXPECT_EQ(parsed["privateKey"].toString(), privateKey);
    EXPECT_EQ(module->decrypt(parsed["privateKey"].toString(), parsed["encryptedKey"].toString(), PRIVATE),
              RECORD_KEY_128);
    const auto resealed = module->encrypt(parsed["publicKey"].toString(), QStringLiteral("x"), PUBLIC);
    ASSERT_TRUE(resealed);
    EXPECT_EQ(module->decrypt(privateKey, *resealed, PRIVATE), QStringLiteral("x"));
}

TEST_F(NativeCryptoTest, WrongKeysAndKindsGiveNothing)
{
    const auto sealed = *module->encrypt(RECORD_KEY_128, "{\"a\":1}", AES);
    const auto sealedForPair = *module->encrypt(publicKey, "secret", PUBLIC);
    struct Case { const char* what; QString key; QString data; QString kind; };
    const Case cases[] = {
        {"other aes key", QStringLiteral("AQECAwQFBgcICQoLDA0ODw=="), sealed, AES},
        {"aes key not Base64", QStringLiteral("not*base64"), sealed, AES},
        {"cipher text not Base64", RECORD_KEY_128, QStringLiteral("%%%"), AES},
        {"empty cipher text", RECORD_KEY_128, QString(), AES},
        {"decrypt with the public kind", publicKey, sealedForPair, PUBLIC},
        {"public key as private", publicKey, sealedForPair, PRIVATE},
        {"unknown kind", RECORD_KEY_128, sealed, QStringLiteral("des")},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(module->decrypt(c.key, c.data, c.kind)) << c.what;

    EXPECT_FALSE(module->encrypt(privateKey, "x", PRIVATE)) << "encrypt with the private kind";
    EXPECT_FALSE(module->encrypt(QStringLiteral("AAEC"), "x", AES)) << "3-byte aes key";
}

TEST(NativeCrypto, ClearKeysForgetsEveryKey)
{
    NativeCrypto own;
    StatusRecorder recorder(own);
    own.deriveKey("pw", "anna_");
    own.generateRSA();
    ASSERT_TRUE(recorder.waitFor(2));
    ASSERT_FALSE(own.getDerivedKey().isEmpty());
    ASSERT_FALSE(own.getRSAPrivateKey().isEmpty());

    own.clearKeys();
    EXPECT_TRUE(own.getDerivedKey().isEmpty());
    EXPECT_TRUE(own.getRSAPublicKey().isEmpty());
    EXPECT_TRUE(own.getRSAPrivateKey().isEmpty());
}

TEST(NativeCrypto, ClearKeysCancelsRunningWork)
{
    NativeCrypto own;
    StatusRecorder recorder(own);
    own.deriveKey("pw", "anna_");
    own.generateRSA();
    own.clearKeys();
    ASSERT_TRUE(recorder.waitFor(2));
    recorder.drain();

    ASSERT_EQ(recorder.notices.size(), 2u);
    for (const auto& notice : recorder.notices) {
        EXPECT_TRUE(notice.code == "deriveKeyFailed" || notice.code == "generateRSAFailed") << notice.code.toStdString();
        EXPECT_FALSE(notice.level.isEmpty());
    }
    EXPECT_TRUE(own.getDerivedKey().isEmpty());
    EXPECT_TRUE(own.getRSAPrivateKey().isEmpty());
}

TEST(NativeCrypto, ARestartedDerivationAnswersOnceWithTheNewestResult)
{
    NativeCrypto own;
    StatusRecorder recorder(own);
    own.deriveKey("first", "anna_");
    own.deriveKey("p\u00e4ssw\u00f6rd", "anna_");
    ASSERT_TRUE(recorder.waitFor(1));
    recorder.drain();

    ASSERT_EQ(recorder.notices.size(), 1u);
    EXPECT_EQ(recorder.notices[0].code, "deriveKeyComplete");
    EXPECT_EQ(own.getDerivedKey(), "voZxYPAx3YBkCF4Akus916lHj94TBcoFrMJQbXKcVPI=");
}

TEST(NativeCrypto, IsSupportedByTheLinkedLibrary)
{
    EXPECT_TRUE(NativeCrypto::isSupported());
}
