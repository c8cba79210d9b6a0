#include "webview/LocalWebviewView.h"

#include "shell/NavigationEvent.h"

#include <QRegularExpression>

LocalWebviewView::LocalWebviewView()
    : PlaceholderView(QStringLiteral("LocalWebviewView"), NavigationEvent::TARGET_LOCAL_WEBVIEW)
{
}

void LocalWebviewView::setupDiskView(Stage*, const QSizeF& sizes)
{
    setFixedSize(sizes.width(), sizes.height());
}

void LocalWebviewView::showHTML(const QString& html)
{
    static const QRegularExpression title(QStringLiteral("<title>([^<]*)</title>"),
                                          QRegularExpression::CaseInsensitiveOption);
    setDetail(title.match(html).captured(1).trimmed());
}
