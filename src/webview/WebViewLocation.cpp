/*
 * Reads locations as text to find messages and embedded addresses, and reduces web addresses to
 * comparable origins. outsideAddress() and isMessage() both work on the result of decode(), so
 * escaped characters count like plain ones. No function keeps state.
 */
#include "webview/WebViewLocation.h"

#include <QByteArray>
#include <QUrl>
#include <algorithm>

namespace {

int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// The value of `digits` hexadecimal digits at `at`, or -1.
int hexAt(const QString& text, qsizetype at, int digits)
{
    // An escape cut off by the end of the text gives -1, so decode() keeps its "%" as a plain
    // character.
    if (at + digits > text.size())
        return -1;
    int value = 0;
    for (int i = 0; i < digits; ++i) {
        const int digit = hexValue(text.at(at + i));
        if (digit < 0)
            return -1;
        // For "2F" this runs 2, then 2 * 16 + 15 = 47, the code of "/".
        value = value * 16 + digit;
    }
    return value;
}

} // namespace

QString WebViewLocation::decode(const QString& location)
{
    QString out;
    // Escaped bytes are collected until something else comes, because one character may span
    // several of them: "%C3%A4" is a single "ä" and would break if converted byte by byte.
    QByteArray bytes;
    const auto flushBytes = [&] {
        if (!bytes.isEmpty())
            out += QString::fromUtf8(bytes);
        bytes.clear();
    };
    for (qsizetype i = 0; i < location.size(); ++i) {
        if (location.at(i) == u'%') {
            const int unit = location.mid(i + 1, 1) == u"u" ? hexAt(location, i + 2, 4) : -1;
            if (unit >= 0) {
                flushBytes();
                out += QChar(char16_t(unit));
                // With the loop's own step this passes the six characters of "%u00E4"; the
                // two-digit case below passes three.
                i += 5;
                continue;
            }
            const int byte = hexAt(location, i + 1, 2);
            if (byte >= 0) {
                bytes += char(byte);
                i += 2;
                continue;
            }
        }
        flushBytes();
        out += location.at(i);
    }
    flushBytes();
    return out;
}

QString WebViewLocation::outsideAddress(const QString& location)
{
    // Decoding comes first, so "%3F" and "%26" also act as separators.
    const QString decoded = decode(location);
    const qsizetype question = decoded.indexOf(u'?');
    const qsizetype ampersand = decoded.lastIndexOf(u'&');
    if (question < 0 || ampersand <= question)
        return {};
    // In "page?abc&x=1&y" the marks stand at 4 and 12, which gives the 7 characters "abc&x=1".
    return decoded.mid(question + 1, ampersand - question - 1);
}

bool WebViewLocation::isMessage(const QString& location)
{
    // An encoded location may carry the marker's brackets as "%5B" and "%5D", which would not
    // match undecoded.
    const QString decoded = decode(location);
    return std::any_of(SENDING_PROTOCOLS.begin(), SENDING_PROTOCOLS.end(), [&decoded](const QString& protocol) {
        return decoded.startsWith(protocol + MESSAGE_MARKER, Qt::CaseInsensitive);
    });
}

QString WebViewLocation::origin(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    const bool secure = scheme == u"https";
    if (!url.isValid() || url.host().isEmpty() || (!secure && scheme != u"http"))
        return {};
    // Filling in the default port makes an address that spells out 443 for https, or 80 for http,
    // equal to one that leaves it out.
    const int port = url.port(secure ? 443 : 80);
    return scheme + QStringLiteral("://") + url.host().toLower() + QLatin1Char(':') + QString::number(port);
}
