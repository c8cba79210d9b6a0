#include "security/CryptoEvent.h"

CryptoEvent::CryptoEvent(const QString& type, QString level, bool bubbles, bool cancelable)
    : Event(type, bubbles, cancelable), _level(std::move(level))
{
}

bool CryptoEvent::isCryptoEventType(const QString& type)
{
    return type == DERIVE_KEY_COMPLETE || type == DERIVE_KEY_FAILED || type == GENERATE_RSA_COMPLETE
        || type == GENERATE_RSA_FAILED;
}
