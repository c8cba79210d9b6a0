#pragma once

#include <QString>

// The key kinds every encryption and decryption names.
struct KeyType
{
    // Symmetric, under a key given as text (the derived key or a record key).
    static inline const QString AES = QStringLiteral("aes");
    // RSA encryption under a public key given as text.
    static inline const QString RSA_PUBLIC = QStringLiteral("public");
    // RSA decryption under a private key given as text.
    static inline const QString RSA_PRIVATE = QStringLiteral("private");
};
