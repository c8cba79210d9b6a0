#include "security/Crypto.h"

#include "platform/NativeCrypto.h"
#include "security/CryptoEvent.h"

#include <stdexcept>

Crypto& Crypto::getInstance()
{
    static const std::unique_ptr<Crypto> instance(new Crypto);
    return *instance;
}

Crypto::Crypto()
{
    if (!NativeCrypto::isSupported())
        throw std::runtime_error("Crypto native extension is not supported on this platform");
    _context = std::make_unique<NativeCrypto>();
    QObject::connect(_context.get(), &NativeCrypto::status, _context.get(),
                     [this](const QString& code, const QString& level) { onStatus(code, level); });
}

Crypto::~Crypto() = default;

void Crypto::deriveKey(const QString& password, const QString& identity)
{
    _context->deriveKey(password, identity);
}

QString Crypto::getDerivedKey() const
{
    return _context->getDerivedKey();
}

void Crypto::generateRSA()
{
    _context->generateRSA();
}

QString Crypto::getRSAPublicKey() const
{
    return _context->getRSAPublicKey();
}

QString Crypto::getRSAPrivateKey() const
{
    return _context->getRSAPrivateKey();
}

std::optional<QString> Crypto::encrypt(const QString& key, const QString& data, const QString& keyType,
                                   const QString& associated) const
{
    return _context->encrypt(key, data, keyType, associated);
}

std::optional<QString> Crypto::decrypt(const QString& key, const QString& data, const QString& keyType,
                                   const QString& associated) const
{
    return _context->decrypt(key, data, keyType, associated);
}

void Crypto::clearKeys()
{
    _context->clearKeys();
}

void Crypto::onStatus(const QString& code, const QString& level)
{
    if (CryptoEvent::isCryptoEventType(code))
        dispatchEvent(CryptoEvent(code, level));
}
