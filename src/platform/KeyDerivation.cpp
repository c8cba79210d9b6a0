/*
 * Turns an identity into a salt by hashing it, then stretches a password with that salt into a
 * key. Both steps are deterministic, so the same identity and password give the same key again;
 * changing the label, the iteration count or the key length gives a different one.
 */
#include "platform/KeyDerivation.h"

#include "platform/OpenSsl.h"

#include <openssl/evp.h>

#include <stdexcept>

const char KeyDerivation::SALT_LABEL[] = "com.nordwisp.quorb.crypto/key-derivation/v1";

QByteArray KeyDerivation::saltFor(const QString& identity)
{
    // The NUL keeps label and identity apart, so no identity can imitate the label.
    QByteArray input(SALT_LABEL, sizeof SALT_LABEL);
    // The UTF-8 bytes enter as they are, so identities that differ only in case get different
    // salts.
    input += identity.toUtf8();
    QByteArray salt(EVP_MAX_MD_SIZE, '\0');
    unsigned int length = 0;
    if (EVP_Digest(input.constData(), static_cast<size_t>(input.size()),
                   reinterpret_cast<unsigned char*>(salt.data()), &length, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error(OpenSsl::takeErrors(QStringLiteral("salt digest failed")).toStdString());
    // The buffer has room for the largest digest; SHA-256 fills 32 bytes and the rest is cut off.
    salt.truncate(static_cast<qsizetype>(length));
    return salt;
}

SecretBytes KeyDerivation::derive(const SecretBytes& password, const QByteArray& salt)
{
    SecretBytes key(KEY_BYTES);
    if (PKCS5_PBKDF2_HMAC(password.constData(), static_cast<int>(password.size()),
                          reinterpret_cast<const unsigned char*>(salt.constData()), static_cast<int>(salt.size()),
                          ITERATIONS, EVP_sha256(), KEY_BYTES, reinterpret_cast<unsigned char*>(key.data())) != 1)
        throw std::runtime_error(OpenSsl::takeErrors(QStringLiteral("key derivation failed")).toStdString());
    return key;
}
