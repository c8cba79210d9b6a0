#pragma once

#include "platform/WebEngineModule.h"

#include <QPointer>

class QWebEngineView;
class WebEnginePage;

// A native web view on QWebEngineView.
class QtNativeWebView : public NativeWebView
{
public:
    QtNativeWebView();
    ~QtNativeWebView() override;

    QWidget* widget() const override;
    void setNavigationFilter(NavigationFilter filter) override;
    void setLoadFailedHandler(LoadFailedHandler handler) override;
    void setDialogHandler(DialogHandler handler) override;
    void load(const QUrl& url) override;
    void setHtml(const QString& html) override;
    void setContent(const QByteArray& data, const QString& mimeType) override;
    QWebEnginePage* page() const override;

private:
    QPointer<QWebEngineView> _view; // owned here; its parent widget may delete it first
    QPointer<WebEnginePage> _page;  // child of the view
};
