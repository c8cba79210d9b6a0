#include "modules/webengine/WebEnginePage.h"

#include <QWebEngineLoadingInfo>
#include <QWebEngineSettings>

WebEnginePage::WebEnginePage(QObject* parent) : QWebEnginePage(parent)
{
    QWebEngineSettings* s = settings();
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    // A failed load is told to the app, which shows its own text in place of the engine's English page.
    s->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    s->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
    connect(this, &QWebEnginePage::loadingChanged, this, &WebEnginePage::onLoadingChanged);
}

// Redirects count as the page's own choice: the server, not the app, picked the new location.
bool WebEnginePage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame)
{
    const bool byThePage = type == NavigationTypeLinkClicked || type == NavigationTypeFormSubmitted ||
                           type == NavigationTypeOther || type == NavigationTypeRedirect;
    return !_filter || _filter(url, byThePage, isMainFrame);
}

void WebEnginePage::onLoadingChanged(const QWebEngineLoadingInfo& info)
{
    if (info.status() == QWebEngineLoadingInfo::LoadFailedStatus && _loadFailed)
        _loadFailed(info.url(), info.errorString());
}

// The engine's own dialogs are modal windows of their own that block the app
// until dismissed; a page gets none of them.
void WebEnginePage::javaScriptAlert(const QUrl& securityOrigin, const QString& msg)
{
    reportDialog(QStringLiteral("alert"), securityOrigin, msg);
}

bool WebEnginePage::javaScriptConfirm(const QUrl& securityOrigin, const QString& msg)
{
    reportDialog(QStringLiteral("confirm"), securityOrigin, msg);
    return false;
}

bool WebEnginePage::javaScriptPrompt(const QUrl& securityOrigin, const QString& msg, const QString&, QString*)
{
    reportDialog(QStringLiteral("prompt"), securityOrigin, msg);
    return false;
}

void WebEnginePage::reportDialog(const QString& kind, const QUrl& origin, const QString& text) const
{
    if (_dialog)
        _dialog(kind, origin, text);
}
