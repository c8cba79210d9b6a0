#include "platform/OpenSsl.h"
#include "platform/RsaKeyPair.h"
#include "platform/RsaOaep.h"

#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <gtest/gtest.h>

#include <optional>

class RsaOaepTest : public ::testing::Test
{
protected:
    // Generating 3072-bit keys is slow, so the suite shares two pairs.
    static void SetUpTestSuite()
    {
        pair.emplace(RsaKeyPair::generate());
        other.emplace(RsaKeyPair::generate());
    }
    static void TearDownTestSuite()
    {
        pair.reset();
        other.reset();
    }

    static inline std::optional<RsaKeyPair> pair;
    static inline std::optional<RsaKeyPair> other;
};

TEST_F(RsaOaepTest, KeysArePemSpkiAndPkcs8Of3072Bits)
{
    EXPECT_TRUE(pair->publicPem().startsWith("-----BEGIN PUBLIC KEY-----\n"));
    EXPECT_TRUE(pair->privatePem().view().startsWith("-----BEGIN PRIVATE KEY-----\n"));

    OpenSsl::Bio bio(BIO_new_mem_buf(pair->publicPem().constData(), int(pair->publicPem().size())));
    OpenSsl::Pkey key(PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr));
    ASSERT_TRUE(key);
    EXPECT_TRUE(EVP_PKEY_is_a(key.get(), "RSA"));
    EXPECT_GE(EVP_PKEY_get_bits(key.get()), 3072);
}

TEST_F(RsaOaepTest, SealsForThePublicKeyAndOpensWithItsPrivateKeyOnly)
{
    const QByteArray recordKey = "AAECAwQFBgcICQoLDA0ODw==";
    const auto sealed = RsaOaep::seal(pair->publicPem(), recordKey);
    ASSERT_TRUE(sealed);
    EXPECT_EQ(sealed->size(), 384);

    const auto opened = RsaOaep::open(pair->privatePem(), *sealed);
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->view(), recordKey);

    EXPECT_FALSE(RsaOaep::open(other->privatePem(), *sealed)) << "private key of another pair";
    auto damaged = *sealed;
    damaged[10] = char(damaged[10] ^ 0x40);
    EXPECT_FALSE(RsaOaep::open(pair->privatePem(), damaged)) << "damaged block";
}

// The backend encrypts the record key with a standard RSA-OAEP-SHA256
// encoder; such a block must open here.
TEST_F(RsaOaepTest, OpensWhatAStandardOaepSha256EncoderSealed)
{
    OpenSsl::Bio bio(BIO_new_mem_buf(pair->publicPem().constData(), int(pair->publicPem().size())));
    OpenSsl::Pkey key(PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr));
    OpenSsl::PkeyCtx ctx(EVP_PKEY_CTX_new(key.get(), nullptr));
    ASSERT_EQ(EVP_PKEY_encrypt_init(ctx.get()), 1);
    ASSERT_EQ(EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_OAEP_PADDING), 1);
    ASSERT_EQ(EVP_PKEY_CTX_set_rsa_oaep_md(ctx.get(), EVP_sha256()), 1);
    const unsigned char plain[] = "record key";
    unsigned char out[512];
    size_t length = sizeof out;
    ASSERT_EQ(EVP_PKEY_encrypt(ctx.get(), out, &length, plain, sizeof plain - 1), 1);

    const auto opened = RsaOaep::open(pair->privatePem(), QByteArrayView(out, qsizetype(length)));
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->view(), QByteArrayView("record key"));
}

TEST_F(RsaOaepTest, RefusesUnusableKeysAndOversizedTexts)
{
    EXPECT_FALSE(RsaOaep::seal(pair->publicPem(), QByteArray(319, 'x'))) << "longer than OAEP-SHA256 allows";
    EXPECT_TRUE(RsaOaep::seal(pair->publicPem(), QByteArray(318, 'x'))) << "longest allowed";
    EXPECT_FALSE(RsaOaep::seal(QByteArray(), "x")) << "empty key";
    EXPECT_FALSE(RsaOaep::seal("not a key", "x")) << "garbage key";
    EXPECT_FALSE(RsaOaep::seal(pair->privatePem().view(), "x")) << "private key given as public";
    EXPECT_FALSE(RsaOaep::open(SecretBytes(QByteArray(pair->publicPem())), QByteArray(384, 'x')))
        << "public key given as private";
}
