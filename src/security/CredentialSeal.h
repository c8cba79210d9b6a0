#pragma once

#include <QString>
#include <optional>

class CryptoService;

// How a user's file is protected under the derived key. Each encrypted text
// carries its role (the file's name part) and its owner (the login-name
// prefix) as AES-GCM associated data, so a file put in another's place, or
// another user's, does not decrypt. The plain public key is followed by an
// authentication line made the same way. Texts of the earlier form, without
// associated data, still open and say so, so the caller can rewrite them.
class CredentialSeal
{
public:
    CredentialSeal(const CryptoService& crypto, QString key, QString prefix);

    struct Opened
    {
        QString text;
        bool legacy = false;
    };

    std::optional<QString> seal(const QString& part, const QString& plain) const;
    std::optional<Opened> open(const QString& part, const QString& sealed) const;

    enum class PublicKeyCheck { Valid, Legacy, Refused };
    struct PublicKey
    {
        QString pem;
        PublicKeyCheck check = PublicKeyCheck::Refused;
    };
    // The public key file's text: the PEM and its authentication line.
    std::optional<QString> sealPublicKey(const QString& pem) const;
    // The PEM of a public key file's text and whether it is authentic.
    PublicKey openPublicKey(const QString& fileText) const;

private:
    QString associatedData(const QString& part) const;
    QString publicKeyData(const QString& pem) const;

    const CryptoService& _crypto;
    QString _key;
    QString _prefix;
};
