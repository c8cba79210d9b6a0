#include "security/CryptoService.h"

#include "security/Crypto.h"
#include "security/CryptoEvent.h"
#include "security/KeyType.h"

CryptoService::CryptoService() : _crypto(Crypto::getInstance())
{
    for (const auto& type : {CryptoEvent::DERIVE_KEY_COMPLETE, CryptoEvent::DERIVE_KEY_FAILED,
                             CryptoEvent::GENERATE_RSA_COMPLETE, CryptoEvent::GENERATE_RSA_FAILED}) {
        _listeners.listen(_crypto, type, [this](const Event& event) {
            const auto& cryptoEvent = static_cast<const CryptoEvent&>(event);
            dispatchEvent(CryptoEvent(cryptoEvent.type(), cryptoEvent.level()));
        });
    }
}

CryptoService::~CryptoService() = default;

void CryptoService::deriveKeys(const QString& password, const QString& identity)
{
    _crypto.deriveKey(password, identity);
}

void CryptoService::generateRSA()
{
    _crypto.generateRSA();
}

std::optional<QString> CryptoService::encrypt(const QString& key, const QString& data, const QString& keyType,
                                   const QString& associated) const
{
    return _crypto.encrypt(key, data, keyType, associated);
}

std::optional<QString> CryptoService::decrypt(const QString& key, const QString& data, const QString& keyType,
                                   const QString& associated) const
{
    return _crypto.decrypt(key, data, keyType, associated);
}

CryptoService::Decryptor CryptoService::decryptor() const
{
    return [&crypto = _crypto](const QString& key, const QString& data, const QString& keyType,
                               const QString& associated) { return crypto.decrypt(key, data, keyType, associated); };
}

QString CryptoService::getRSAPublicKey() const
{
    return _crypto.getRSAPublicKey();
}

QString CryptoService::getRSAPrivateKey() const
{
    return _crypto.getRSAPrivateKey();
}

QString CryptoService::getDerivedKey() const
{
    return _crypto.getDerivedKey();
}

void CryptoService::clearKeys()
{
    _crypto.clearKeys();
}

bool CryptoService::checkValidity(const QString&, const QString& keyType) const
{
    return keyType == KeyType::RSA_PUBLIC || keyType == KeyType::RSA_PRIVATE;
}
