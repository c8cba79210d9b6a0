#pragma once

#include "platform/DisplayObject.h"
#include "platform/ListenerScope.h"

#include <QRect>
#include <QSet>
#include <QString>
#include <memory>

class NativeWebView;
class QUrl;
class QWebEnginePage;
class QWidget;

// A native web view used like a display object. The native view is a widget
// of its own above the display list (a child of the window that shows the
// stage); the bridge keeps it on the bridge's stage rectangle and attaches
// it (shows it) only while the bridge is on the stage, its visible flag is
// set and every ancestor up to the stage is visible.
//
// Moving the bridge moves the native view; moving an ancestor does not, so
// a user that slides a web view moves the bridge itself. The ancestors are
// checked at the end of every frame. A bridge serves one stay on the stage:
// once it has left, it never attaches again.
//
// The page stays where the app put it: before it moves to a location of its
// own choosing (a link, a form, a script, a redirect) the location rule runs.
// An address between the location's "?" and its last "&" goes to the system
// browser, which takes only web addresses. The location itself is followed
// only on the loaded page's origin and the allowed origins; any other web
// address goes to the system browser instead (unless it only carried such an
// outside address, or it is a frame's), and every other scheme is refused.
// Messages of the page script are cancelled: they reach neither the network
// nor the browser, and nothing in the app answers them. Loads the app asks
// for itself are not looked at. A page that does not load is replaced by the
// failure text; the dialogs a page asks for are refused and logged.
// The native view comes from the web-engine module, loaded with the first
// bridge.
class WebViewBridge : public DisplayObject
{
    Q_OBJECT

public:
    static inline const QString HTML_MIME_TYPE = QStringLiteral("text/html");
    static constexpr qreal DEFAULT_SIZE = 400;

    explicit WebViewBridge(qreal x = 0, qreal y = 0, qreal width = DEFAULT_SIZE, qreal height = DEFAULT_SIZE,
                           bool autoUpdate = true);
    ~WebViewBridge() override;

    // Width and height of the native view in stage pixels, cut to whole pixels.
    void setSize(qreal width, qreal height);
    // The native view's rectangle in stage pixels.
    QRect viewPort() const { return _viewPort; }
    void setViewPort(const QRect& rect);

    // The bridge's own visibility: setting it attaches or detaches at once.
    bool visibleFlag() const { return _visibleFlag; }
    void setVisibleFlag(bool visible);
    bool attached() const { return _attached; }

    void loadURL(const QString& url);
    // HTML text gets the page script after every "<head>"; other types are
    // loaded as they are.
    void loadString(const QString& text, const QString& mimeType = HTML_MIME_TYPE);
    // Origins (WebViewLocation::origin) the page may move to besides the one
    // of the address loadURL loaded.
    void setAllowedOrigins(QSet<QString> origins) { _allowedOrigins = std::move(origins); }
    // Shown in place of a page that does not load.
    void setFailureText(const QString& text) { _failureText = text; }

    // The native view; null once the window holding it has deleted it.
    QWidget* nativeView() const;
    // The engine's page, for tests and tools that drive it themselves.
    QWebEnginePage* page() const;

private:
    void onAddedToStage();
    void onRemovedFromStage();
    void onFrame();
    void followPosition();
    bool ancestorsVisible() const;
    void attach();
    void detach();
    void placeNativeView();
    bool allowNavigation(const QUrl& url, bool byThePage, bool mainFrame) const;
    bool handOutsideAddress(const QString& location) const;
    bool staysInside(const QUrl& url) const;
    void onLoadFailed(const QUrl& url, const QString& reason);
    void onDialogRefused(const QString& kind, const QUrl& origin, const QString& text) const;

    std::unique_ptr<NativeWebView> _native;
    QString _homeOrigin;
    QSet<QString> _allowedOrigins;
    QString _failureText;
    QRect _viewPort;
    bool _visibleFlag = true;
    bool _autoUpdate;
    bool _attached = false;
    bool _stayOver = false;
    bool _entered = false;
    quint64 _frameListener = 0;
    ListenerScope _listeners;
};
