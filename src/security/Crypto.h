#pragma once

#include "platform/EventDispatcher.h"
#include "security/ICrypto.h"

#include <memory>

class NativeCrypto;

// The one facade per process over the native crypto module: it opens the
// module once and turns its status notices into CryptoEvents. Only
// getInstance() can construct it.
class Crypto : public EventDispatcher, public ICrypto
{
public:
    static Crypto& getInstance();
    ~Crypto() override;

    void deriveKey(const QString& password, const QString& identity) override;
    QString getDerivedKey() const override;
    void generateRSA() override;
    QString getRSAPublicKey() const override;
    QString getRSAPrivateKey() const override;
    std::optional<QString> encrypt(const QString& key, const QString& data, const QString& keyType,
                                   const QString& associated = {}) const override;
    std::optional<QString> decrypt(const QString& key, const QString& data, const QString& keyType,
                                   const QString& associated = {}) const override;
    void clearKeys() override;

    // The module's status notices: the four crypto event types go on as
    // CryptoEvents, any other code is ignored.
    void onStatus(const QString& code, const QString& level);

private:
    Crypto();

    std::unique_ptr<NativeCrypto> _context;
};
