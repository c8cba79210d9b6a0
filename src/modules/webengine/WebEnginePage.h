#pragma once

#include "platform/WebEngineModule.h"

#include <QWebEnginePage>

class QWebEngineLoadingInfo;

// A page that reaches no local files, opens no windows, hands schemes it
// does not know to nobody and shows no error page of the engine; every move
// to another location is first put to the view's navigation filter, and the
// dialogs a script asks for are refused and reported.
class WebEnginePage : public QWebEnginePage
{
public:
    explicit WebEnginePage(QObject* parent);

    void setNavigationFilter(NativeWebView::NavigationFilter filter) { _filter = std::move(filter); }
    void setLoadFailedHandler(NativeWebView::LoadFailedHandler handler) { _loadFailed = std::move(handler); }
    void setDialogHandler(NativeWebView::DialogHandler handler) { _dialog = std::move(handler); }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    void javaScriptAlert(const QUrl& securityOrigin, const QString& msg) override;
    bool javaScriptConfirm(const QUrl& securityOrigin, const QString& msg) override;
    bool javaScriptPrompt(const QUrl& securityOrigin, const QString& msg, const QString& defaultValue,
                          QString* result) override;

private:
    void onLoadingChanged(const QWebEngineLoadingInfo& info);
    void reportDialog(const QString& kind, const QUrl& origin, const QString& text) const;

    NativeWebView::NavigationFilter _filter;
    NativeWebView::LoadFailedHandler _loadFailed;
    NativeWebView::DialogHandler _dialog;
};
