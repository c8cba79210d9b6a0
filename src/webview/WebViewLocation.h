#pragma once

#include <QString>
#include <QStringList>

class QUrl;

// How the app reads a location that a page is about to move to.
class WebViewLocation
{
public:
    // A message of the page script: a sending protocol, the marker, then
    // Base64 text.
    static inline const QString MESSAGE_MARKER = QStringLiteral("[SWVData]");
    static inline const QStringList SENDING_PROTOCOLS = {QStringLiteral("tuoba:"), QStringLiteral("about:")};

    // Resolves "%" with two hexadecimal digits (runs of them as UTF-8) and
    // "%u" with four; anything else stays as it is.
    static QString decode(const QString& location);
    // The text between the first "?" and the last "&" after it in the
    // decoded location; empty when there is none.
    static QString outsideAddress(const QString& location);
    // Whether the location is a message of the page script (a page that only
    // mentions the marker, as one carrying the script does, is none).
    static bool isMessage(const QString& location);
    // "scheme://host:port" of an http or https address with a host, the port
    // spelled out; empty for any other address, which has no origin a page
    // may share.
    static QString origin(const QUrl& url);
};
