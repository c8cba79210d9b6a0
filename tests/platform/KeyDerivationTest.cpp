#include "platform/KeyDerivation.h"

#include <gtest/gtest.h>

namespace {

QString derivedBase64(const QString& password, const QString& identity)
{
    return KeyDerivation::derive(SecretBytes::fromUtf8(password), KeyDerivation::saltFor(identity)).toBase64String();
}

}

// Expected keys were computed independently (Python hashlib.pbkdf2_hmac,
// SHA-256, 600000 iterations, salt = SHA-256(label NUL identity)), so any
// drift in parameters or salt would lock every user out of their files.
TEST(KeyDerivation, MatchesIndependentlyComputedKeys)
{
    struct Case { const char* password; const char* identity; const char* key; };
    const Case cases[] = {
        {"Geheim!1", "max_5fa_", "U1qFassg0z8ZCnbFQiTOm8SQIAKxFgolA4TxWl+9Mx4="},
        {"p\u00e4ssw\u00f6rd", "anna_", "voZxYPAx3YBkCF4Akus916lHj94TBcoFrMJQbXKcVPI="},
    };
    for (const auto& c : cases)
        EXPECT_EQ(derivedBase64(QString::fromUtf8(c.password), QString::fromUtf8(c.identity)),
                  QString::fromLatin1(c.key))
            << c.identity;
}

TEST(KeyDerivation, SamePasswordGivesDifferentKeysForDifferentUsers)
{
    EXPECT_NE(derivedBase64("Geheim!1", "max_5fa_"), derivedBase64("Geheim!1", "anna_"));
}

TEST(KeyDerivation, SaltIsFixedPerIdentity)
{
    EXPECT_EQ(KeyDerivation::saltFor("anna_"), KeyDerivation::saltFor("anna_"));
    EXPECT_EQ(KeyDerivation::saltFor("anna_").size(), 32);
    EXPECT_NE(KeyDerivation::saltFor(""), KeyDerivation::saltFor("anna_"));
}
