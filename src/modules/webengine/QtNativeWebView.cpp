/*
 * Wraps a web view widget and its page, passing loads and handlers on to them. Both pointers clear
 * themselves when a parent widget deletes the view; from then on the calls do nothing and the
 * getters return null.
 */
#include "modules/webengine/QtNativeWebView.h"

#include "modules/webengine/WebEnginePage.h"

#include <QWebEngineView>

QtNativeWebView::QtNativeWebView() : _view(new QWebEngineView), _page(new WebEnginePage(_view.data()))
{
    _view->setPage(_page);
}

QtNativeWebView::~QtNativeWebView()
{
    // Takes the page along as its child; if the view is already gone, this deletes null, which
    // does nothing.
    delete _view.data();
}

QWidget* QtNativeWebView::widget() const
{
    return _view.data();
}

void QtNativeWebView::setNavigationFilter(NavigationFilter filter)
{
    if (_page)
        _page->setNavigationFilter(std::move(filter));
}

void QtNativeWebView::setLoadFailedHandler(LoadFailedHandler handler)
{
    if (_page)
        _page->setLoadFailedHandler(std::move(handler));
}

void QtNativeWebView::setDialogHandler(DialogHandler handler)
{
    if (_page)
        _page->setDialogHandler(std::move(handler));
}

void QtNativeWebView::load(const QUrl& url)
{
    if (_view)
        _view->load(url);
}

void QtNativeWebView::setHtml(const QString& html)
{
    if (_page)
        _page->setHtml(html);
}

void QtNativeWebView::setContent(const QByteArray& data, const QString& mimeType)
{
    if (_page)
        _page->setContent(data, mimeType);
}

QWebEnginePage* QtNativeWebView::page() const
{
    return _page.data();
}
