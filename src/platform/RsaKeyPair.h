#pragma once

#include "platform/SecretBytes.h"

#include <QByteArray>

// A fresh RSA key pair as PEM texts: the public key as SubjectPublicKeyInfo
// ("BEGIN PUBLIC KEY"), the private key as unencrypted PKCS#8
// ("BEGIN PRIVATE KEY"); both plain ASCII, so they pass through UTF-8 files
// and JSON strings unchanged.
class RsaKeyPair
{
public:
    static constexpr int BITS = 3072;

    // Throws std::runtime_error when the library fails.
    static RsaKeyPair generate();

    const QByteArray& publicPem() const { return _publicPem; }
    const SecretBytes& privatePem() const { return _privatePem; }
    SecretBytes takePrivatePem() { return std::move(_privatePem); }

private:
    RsaKeyPair(QByteArray publicPem, SecretBytes privatePem);

    QByteArray _publicPem;
    SecretBytes _privatePem;
};
