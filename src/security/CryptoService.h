#pragma once

#include "platform/EventDispatcher.h"
#include "platform/ListenerScope.h"

#include <QString>
#include <functional>
#include <optional>

class Crypto;

// The injectable single instance through which every key derivation, key-pair
// generation, encryption and decryption passes. It sends every CryptoEvent of
// the facade on again, so commands listen to the service alone.
class CryptoService : public EventDispatcher
{
public:
    CryptoService();
    ~CryptoService() override;

    void deriveKeys(const QString& password, const QString& identity);
    void generateRSA();
    std::optional<QString> encrypt(const QString& key, const QString& data, const QString& keyType,
                                   const QString& associated = {}) const;
    std::optional<QString> decrypt(const QString& key, const QString& data, const QString& keyType,
                                   const QString& associated = {}) const;
    // decrypt() as a function that may run on another thread and outlive
    // this service: the module behind it lives as long as the process and
    // keeps no state for decryption.
    using Decryptor = std::function<std::optional<QString>(const QString& key, const QString& data,
                                                           const QString& keyType, const QString& associated)>;
    Decryptor decryptor() const;
    QString getRSAPublicKey() const;
    QString getRSAPrivateKey() const;
    QString getDerivedKey() const;
    void clearKeys();
    // True for the RSA kinds whatever the key text is; false for "aes".
    bool checkValidity(const QString& key, const QString& keyType) const;

private:
    Crypto& _crypto;
    ListenerScope _listeners;
};
