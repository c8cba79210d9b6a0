#pragma once

#include "platform/Event.h"

// The answer of the two slow crypto operations. For the failed kinds the
// level is the reason the module gave.
class CryptoEvent : public Event
{
public:
    static inline const QString DERIVE_KEY_COMPLETE = QStringLiteral("deriveKeyComplete");
    static inline const QString DERIVE_KEY_FAILED = QStringLiteral("deriveKeyFailed");
    static inline const QString GENERATE_RSA_COMPLETE = QStringLiteral("generateRSAComplete");
    static inline const QString GENERATE_RSA_FAILED = QStringLiteral("generateRSAFailed");

    CryptoEvent(const QString& type, QString level, bool bubbles = false, bool cancelable = false);
    QUORB_EVENT_CLONE(CryptoEvent)

    const QString& level() const { return _level; }

    static bool isCryptoEventType(const QString& type);

private:
    QString _level;
};
