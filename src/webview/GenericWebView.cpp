#include "webview/GenericWebView.h"

#include "shell/NavigationEvent.h"

GenericWebView::GenericWebView() : PlaceholderView(QStringLiteral("GenericWebView"), NavigationEvent::TARGET_WEBVIEW_WIKI)
{
}

void GenericWebView::setupDiskView(Stage*, const QSizeF& sizes)
{
    setFixedSize(sizes.width(), sizes.height());
}

void GenericWebView::open(const QString& url)
{
    setDetail(url);
}
