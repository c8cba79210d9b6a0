#pragma once

#include "platform/WebEngineModule.h"

#include <QWebEnginePage>

// A page that reaches no local files, opens no windows and hands schemes it
// does not know to nobody; every move to another location is first put to
// the view's navigation filter.
class WebEnginePage : public QWebEnginePage
{
public:
    explicit WebEnginePage(QObject* parent);

    void setNavigationFilter(NativeWebView::NavigationFilter filter) { _filter = std::move(filter); }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;

private:
    NativeWebView::NavigationFilter _filter;
};
