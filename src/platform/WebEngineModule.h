#pragma once

#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

class QWebEnginePage;
class QWidget;

// A native web view of the web-engine module: a widget of its own, showing
// one page. Pages reach no local files and open no windows, native dialogs
// included; schemes the engine does not know are not passed on to the
// system, and the engine shows no error page of its own.
class NativeWebView
{
public:
    // Asked before the page moves to `url`. `byThePage`: the page itself
    // chose to go there (a link, a form, a script), not the app. Answering
    // false cancels the move.
    using NavigationFilter = std::function<bool(const QUrl& url, bool byThePage, bool mainFrame)>;
    // The page's own location did not load (no answer, an error status).
    using LoadFailedHandler = std::function<void(const QUrl& url, const QString& reason)>;
    // A script of the page asked for a dialog ("alert", "confirm", "prompt"),
    // which was refused: confirm answers false, prompt nothing.
    using DialogHandler = std::function<void(const QString& kind, const QUrl& origin, const QString& text)>;

    virtual ~NativeWebView() = default;

    // The view; null once its parent widget has deleted it.
    virtual QWidget* widget() const = 0;
    virtual void setNavigationFilter(NavigationFilter filter) = 0;
    virtual void setLoadFailedHandler(LoadFailedHandler handler) = 0;
    virtual void setDialogHandler(DialogHandler handler) = 0;
    virtual void load(const QUrl& url) = 0;
    virtual void setHtml(const QString& html) = 0;
    virtual void setContent(const QByteArray& data, const QString& mimeType) = 0;

    // The engine's page, for tests and tools that drive it themselves (they
    // link the engine); the app reaches it only through this interface.
    virtual QWebEnginePage* page() const = 0;
};

// The web-engine module "webengine" (QtWebEngine), loaded the first time
// `instance()` is asked for.
class WebEngineModule
{
public:
    static constexpr char NAME[] = "webengine";
    static constexpr char ENTRY[] = "quorbWebEngineModule";

    static WebEngineModule& instance();

    virtual ~WebEngineModule() = default;
    virtual std::unique_ptr<NativeWebView> createView() = 0;
};
