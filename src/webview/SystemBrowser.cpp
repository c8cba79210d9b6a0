/*
 * Checks an address and passes it to QDesktopServices, logging both outcomes.
 */
#include "webview/SystemBrowser.h"

#include "shell/Debug.h"

#include <QDesktopServices>
#include <QUrl>

// The host test also turns down web addresses that name no server, such as a bare "http:".
bool SystemBrowser::isOpenable(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (scheme == u"http" || scheme == u"https");
}

bool SystemBrowser::open(const QString& address)
{
    // Strict parsing makes a malformed address invalid, so it is refused below instead of being
    // silently repaired.
    const QUrl url(address, QUrl::StrictMode);
    if (!isOpenable(url)) {
        Debug::warning(LogRef(), QStringLiteral("SystemBrowser: refused to open \"%1\"").arg(address));
        return false;
    }
    Debug::info(LogRef(), QStringLiteral("SystemBrowser: opening %1").arg(url.toString()));
    return QDesktopServices::openUrl(url);
}
