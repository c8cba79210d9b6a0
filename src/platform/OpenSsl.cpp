/*
 * Drains OpenSSL's error queue into one line of text, oldest reason first.
 */
#include "platform/OpenSsl.h"

#include <openssl/err.h>

#include <QStringList>

namespace OpenSsl {

QString takeErrors(const QString& fallback)
{
    QStringList reasons;
    // ERR_get_error removes the entry it returns; 0 means the queue is empty.
    while (const unsigned long code = ERR_get_error()) {
        char text[256];
        ERR_error_string_n(code, text, sizeof text);
        reasons << QString::fromLatin1(text);
    }
    return reasons.isEmpty() ? fallback : reasons.join(QStringLiteral("; "));
}

}
