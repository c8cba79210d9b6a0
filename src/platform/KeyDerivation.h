#pragma once

#include "platform/SecretBytes.h"

#include <QByteArray>
#include <QString>

// Derives the user's 256-bit key from the password with PBKDF2-HMAC-SHA256.
// The salt is computed from the user's identity and a fixed label of the app,
// so no salt file is kept and two users with one password get different keys.
class KeyDerivation
{
public:
    static constexpr int ITERATIONS = 600000;
    static constexpr int KEY_BYTES = 32;
    static const char SALT_LABEL[];

    static QByteArray saltFor(const QString& identity);
    // Throws std::runtime_error when the library fails.
    static SecretBytes derive(const SecretBytes& password, const QByteArray& salt);
};
