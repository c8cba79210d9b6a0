#pragma once

#include "platform/DisplayObject.h"
#include "platform/ListenerScope.h"
#include "webview/WebViewPage.h"

#include <QPointer>
#include <QRect>

class QWebEngineView;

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
    // Whether the system browser may get the address of a link.
    void setBrowserGate(WebViewPage::BrowserGate gate);

    QWebEngineView* nativeView() const;
    WebViewPage* page() const { return _page; }

private:
    void onAddedToStage();
    void onRemovedFromStage();
    void onFrame();
    void followPosition();
    bool ancestorsVisible() const;
    void attach();
    void detach();
    void placeNativeView();

    QPointer<QWebEngineView> _native; // owned here; its parent window may delete it first
    WebViewPage* _page;                 // child of the native view
    QRect _viewPort;
    bool _visibleFlag = true;
    bool _autoUpdate;
    bool _attached = false;
    bool _stayOver = false;
    bool _entered = false;
    quint64 _frameListener = 0;
    ListenerScope _listeners;
};
