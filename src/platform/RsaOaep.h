#pragma once

#include "platform/SecretBytes.h"

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

// RSA-OAEP with SHA-256 (and MGF1-SHA-256) under PEM keys: SubjectPublicKeyInfo
// for sealing, PKCS#8 for opening. A wrong key or a damaged message opens to
// nothing. A plain text longer than the key allows (318 bytes at 3072 bits)
// does not seal.
class RsaOaep
{
public:
    static std::optional<QByteArray> seal(QByteArrayView publicPem, QByteArrayView plain);
    static std::optional<SecretBytes> open(const SecretBytes& privatePem, QByteArrayView sealed);
};
