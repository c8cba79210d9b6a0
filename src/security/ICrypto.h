#pragma once

#include <QString>
#include <optional>

// The operations of the native crypto module. deriveKey and generateRSA answer
// later with a CryptoEvent; everything else answers at once. encrypt and
// decrypt answer nothing when the key, its kind or the data is unusable; a
// cipher text made under another key never decrypts. `associated` binds an
// "aes" cipher text to a context it then decrypts only with.
class ICrypto
{
public:
    virtual ~ICrypto() = default;

    // `identity` salts the derivation (the user's file-name prefix), so the
    // same password of two users gives two keys.
    virtual void deriveKey(const QString& password, const QString& identity) = 0;
    virtual QString getDerivedKey() const = 0;
    virtual void generateRSA() = 0;
    virtual QString getRSAPublicKey() const = 0;
    virtual QString getRSAPrivateKey() const = 0;
    virtual std::optional<QString> encrypt(const QString& key, const QString& data, const QString& keyType,
                                           const QString& associated = {}) const = 0;
    virtual std::optional<QString> decrypt(const QString& key, const QString& data, const QString& keyType,
                                           const QString& associated = {}) const = 0;
    virtual void clearKeys() = 0;
};
