/*
 * Restricts what a page may do through the engine's settings, then examines each navigation the
 * engine asks about. Messages are refused; for the page's own main-frame moves an embedded address
 * is handed out first and then locationChanging is sent.
 */
#include "webview/WebViewPage.h"

#include "shell/Debug.h"
#include "webview/SystemBrowser.h"
#include "webview/WebViewLocation.h"

#include <QWebEngineSettings>

WebViewPage::WebViewPage(QObject* parent) : QWebEnginePage(parent)
{
    QWebEngineSettings* s = settings();
    // No page reaches local files, and no scheme the engine does not know
    // (the script's message protocol among them) is passed to the platform.
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    // Keeps scripts from opening windows without a user's action.
    s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    s->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
}

bool WebViewPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame)
{
    const QString location = url.toString(QUrl::FullyEncoded);
    if (WebViewLocation::isMessage(location)) {
        Debug::fine(this, QStringLiteral("Page message cancelled."));
        return false;
    }
    // Moves started by a script arrive as the "other" type, so it belongs here. Typed, reload and
    // back or forward navigations pass without the rule or the signal.
    const bool byThePage = type == NavigationTypeLinkClicked || type == NavigationTypeFormSubmitted ||
                           type == NavigationTypeOther;
    if (isMainFrame && byThePage) {
        applyLocationRule(url);
        Q_EMIT locationChanging(url);
    }
    return true;
}

void WebViewPage::applyLocationRule(const QUrl& url)
{
    const QString address = WebViewLocation::outsideAddress(url.toString(QUrl::FullyEncoded));
    if (address.isEmpty())
        return;
    // With no gate set the address goes straight to SystemBrowser, whose own scheme test still
    // applies. A refusal here stops only the handover; the navigation itself goes on.
    if (_gate && !_gate(address)) {
        Debug::warning(this, QStringLiteral("Outside address not opened: ") + address);
        return;
    }
    SystemBrowser::open(address);
}
