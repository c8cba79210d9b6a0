/*
 * Loads a page into a new bridge under an address made unique by a random query value.
 */
#include "webview/GenericWebView.h"

#include "shell/Debug.h"
#include "webview/WebViewBridge.h"

#include <QLocale>
#include <QRandomGenerator>

QString GenericWebView::cacheBusted(const QString& path)
{
    const QString random = QString::number(QRandomGenerator::global()->generateDouble(), 'g',
                                           QLocale::FloatingPointShortest);
    // "page" becomes "page?rnd=0.42", and "page?id=7" becomes "page?id=7&rnd=0.42".
    const QChar joint = path.contains(QLatin1Char('?')) ? QLatin1Char('&') : QLatin1Char('?');
    return path + joint + RANDOM_PARAMETER + random;
}

void GenericWebView::show(const QString& path)
{
    const QString address = cacheBusted(path);
    Debug::info(this, QStringLiteral("Showing URL: ") + address);
    WebViewBridge& bridge = newBridge();
    // The origins are set before loading, so they already apply to the first page.
    bridge.setAllowedOrigins(_menuOrigins);
    bridge.loadURL(address);
}
