#include "platform/AesGcm.h"

#include <QByteArray>
#include <gtest/gtest.h>

namespace {

SecretBytes keyOf(int bytes, char fill)
{
    return SecretBytes(QByteArray(bytes, fill));
}

QByteArrayView utf8(const char* text)
{
    return QByteArrayView(text);
}

}

TEST(AesGcm, RoundTripsUnderBothKeySizes)
{
    for (const int size : {16, 32}) {
        const auto key = keyOf(size, 'k');
        for (const char* text : {"", "x", "{\"FirstName\":\"J\xc3\xbcrgen\"}"}) {
            const auto sealed = AesGcm::seal(key, utf8(text));
            ASSERT_TRUE(sealed) << size;
            EXPECT_EQ(sealed->size(), AesGcm::NONCE_BYTES + qsizetype(strlen(text)) + AesGcm::TAG_BYTES);
            const auto plain = AesGcm::open(key, *sealed);
            ASSERT_TRUE(plain) << size << text;
            EXPECT_EQ(plain->view(), utf8(text));
        }
    }
}

TEST(AesGcm, EverySealUsesAFreshNonce)
{
    const auto key = keyOf(32, 'k');
    const auto first = AesGcm::seal(key, utf8("same text"));
    const auto second = AesGcm::seal(key, utf8("same text"));
    ASSERT_TRUE(first && second);
    EXPECT_NE(first->left(AesGcm::NONCE_BYTES), second->left(AesGcm::NONCE_BYTES));
    EXPECT_NE(*first, *second);
}

TEST(AesGcm, RejectsKeysOfOtherSizes)
{
    for (const int size : {0, 15, 24, 31, 33})
        EXPECT_FALSE(AesGcm::seal(keyOf(size, 'k'), utf8("text"))) << size;
}

TEST(AesGcm, AnyChangeToTheMessageOrKeyFailsToOpen)
{
    const auto key = keyOf(32, 'k');
    const auto sealed = *AesGcm::seal(key, utf8("refresh-token-value"));

    struct Case { const char* what; QByteArray message; };
    const auto flipped = [&](qsizetype at) { auto copy = sealed; copy[at] = char(copy[at] ^ 0x01); return copy; };
    const Case cases[] = {
        {"nonce", flipped(0)},
        {"cipher text", flipped(AesGcm::NONCE_BYTES + 2)},
        {"tag", flipped(sealed.size() - 1)},
        {"truncated", sealed.left(sealed.size() - 1)},
        {"shorter than nonce and tag", sealed.left(AesGcm::NONCE_BYTES + AesGcm::TAG_BYTES - 1)},
        {"empty", QByteArray()},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(AesGcm::open(key, c.message)) << c.what;

    EXPECT_FALSE(AesGcm::open(keyOf(32, 'K'), sealed)) << "other key";
    EXPECT_FALSE(AesGcm::open(keyOf(16, 'k'), sealed)) << "other key size";
}
