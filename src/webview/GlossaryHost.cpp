/*
 * Moves addresses from the configured host to a local one, keeping their path, query and fragment.
 */
#include "webview/GlossaryHost.h"

#include "webview/WebViewLocation.h"

GlossaryHost::GlossaryHost(const QString& startPage)
    : _origin(WebViewLocation::origin(QUrl(startPage))), _local(qEnvironmentVariable(ENVIRONMENT))
{
}

QString GlossaryHost::resolve(const QString& address) const
{
    const QUrl url(address);
    if (_origin.isEmpty() || WebViewLocation::origin(_local).isEmpty() || WebViewLocation::origin(url) != _origin)
        return address;
    QUrl moved = _local;
    QString prefix = _local.path(QUrl::FullyEncoded);
    // With a local path "/g/" and a page path "/a", this gives "/g/a" and not "/g//a".
    if (prefix.endsWith(QLatin1Char('/')))
        prefix.chop(1);
    // Encoded parts set in strict mode keep escapes such as %2F as they are.
    moved.setPath(prefix + url.path(QUrl::FullyEncoded), QUrl::StrictMode);
    moved.setQuery(url.query(QUrl::FullyEncoded), QUrl::StrictMode);
    moved.setFragment(url.fragment(QUrl::FullyEncoded), QUrl::StrictMode);
    return moved.toString(QUrl::FullyEncoded);
}
