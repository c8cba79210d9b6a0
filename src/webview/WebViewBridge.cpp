/*
 * Couples a native web widget to a display object. Stage events, the frame clock and the visible
 * flag decide when the widget shows, and they all act through attach() and detach(), which keep
 * _attached in step. Position and size are gathered in _viewPort in stage pixels, and
 * placeNativeView() turns them into widget geometry. The callbacks given to the native view in the
 * constructor bring navigation requests, failed loads and dialogs back here, where navigation is
 * judged against _homeOrigin and _allowedOrigins.
 */
#include "webview/WebViewBridge.h"

#include "platform/Clock.h"
#include "platform/Stage.h"
#include "platform/WebEngineModule.h"
#include "shell/Debug.h"
#include "webview/SystemBrowser.h"
#include "webview/WebViewDisk.h"
#include "webview/WebViewLocation.h"

#include <QGraphicsView>
#include <QTimer>
#include <QUrl>
#include <cmath>

namespace {

// A location for the log: a data address (a whole page) only by its scheme.
QString described(const QUrl& url)
{
    constexpr qsizetype LONGEST = 300;
    // A data address holds the page itself and would flood the log; other locations are cut to 300
    // characters.
    return url.scheme() == u"data" ? QStringLiteral("data:…") : url.toString().left(LONGEST);
}

// Escaping the text makes markup characters in it appear as written instead of becoming part of
// the page.
QString failurePage(const QString& text)
{
    return QStringLiteral("<!DOCTYPE html><html lang=\"de\"><head><meta charset=\"utf-8\">"
                          "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
                          "<style>body { font-family: sans-serif; margin: 16px; color: #333; font-size: 15px;"
                          " line-height: 1.5; }</style></head><body><p>") +
           text.toHtmlEscaped() + QStringLiteral("</p></body></html>");
}

} // namespace

WebViewBridge::WebViewBridge(qreal x, qreal y, qreal width, qreal height, bool autoUpdate)
    : _native(WebEngineModule::instance().createView()), _autoUpdate(autoUpdate)
{
    _native->setNavigationFilter([this](const QUrl& url, bool byThePage, bool mainFrame) {
        return allowNavigation(url, byThePage, mainFrame);
    });
    _native->setLoadFailedHandler([this](const QUrl& url, const QString& reason) { onLoadFailed(url, reason); });
    _native->setDialogHandler([this](const QString& kind, const QUrl& origin, const QString& text) {
        onDialogRefused(kind, origin, text);
    });
    setPos(x, y);
    setSize(width, height);
    setMouseEnabled(false);
    // A move before the stage is entered changes nothing in followPosition(), so onAddedToStage()
    // calls it once to catch up.
    connect(this, &QGraphicsObject::xChanged, this, &WebViewBridge::followPosition);
    connect(this, &QGraphicsObject::yChanged, this, &WebViewBridge::followPosition);
    _listeners.listen(*this, ADDED_TO_STAGE, [this](const Event&) { onAddedToStage(); });
    _listeners.listen(*this, REMOVED_FROM_STAGE, [this](const Event&) { onRemovedFromStage(); });
}

// The frame callback captures this, so it must not outlive the bridge. An id of 0 means that none
// is registered.
WebViewBridge::~WebViewBridge()
{
    if (_frameListener)
        Clock::instance().removeFrameListener(_frameListener);
}

QWidget* WebViewBridge::nativeView() const
{
    return _native->widget();
}

QWebEnginePage* WebViewBridge::page() const
{
    return _native->page();
}

// Cuts downwards, so 400.9 becomes 400. The top left corner of _viewPort stays as it is.
void WebViewBridge::setSize(qreal width, qreal height)
{
    _viewPort.setSize(QSize(int(std::floor(width)), int(std::floor(height))));
    placeNativeView();
}

// The rectangle holds only until the bridge next moves on the stage: followPosition() then sets
// its corner again and keeps its size.
void WebViewBridge::setViewPort(const QRect& rect)
{
    _viewPort = rect;
    placeNativeView();
}

// attach() may still refuse, for instance off the stage. The flag is stored first, so
// onAddedToStage() or onFrame() can attach later.
void WebViewBridge::setVisibleFlag(bool visible)
{
    _visibleFlag = visible;
    if (visible)
        attach();
    else
        detach();
}

void WebViewBridge::loadURL(const QString& url)
{
    // Set before the load starts, so that the page's first own navigation is already measured
    // against the new origin.
    _homeOrigin = WebViewLocation::origin(QUrl(url));
    _native->load(QUrl(url));
}

void WebViewBridge::loadString(const QString& text, const QString& mimeType)
{
    // Text has no origin of its own. With this cleared, its links are followed only to the allowed
    // origins.
    _homeOrigin.clear();
    if (mimeType == HTML_MIME_TYPE)
        _native->setHtml(WebViewDisk::insertScript(text));
    else
        _native->setContent(text.toUtf8(), mimeType);
}

bool WebViewBridge::allowNavigation(const QUrl& url, bool byThePage, bool mainFrame) const
{
    const QString location = url.toString(QUrl::FullyEncoded);
    // Tested first, so a message is cancelled whoever started the navigation and its content never
    // reaches the address rule below.
    if (WebViewLocation::isMessage(location)) {
        Debug::fine(this, QStringLiteral("Page message cancelled."));
        return false;
    }
    if (!byThePage)
        return true;
    // Runs before the origin test, so a link the page may follow also hands out the address it
    // carries. Frames never hand one out. The result is kept so that a refused location which
    // carried an address is not opened as well.
    const bool handedOut = mainFrame && handOutsideAddress(location);
    if (staysInside(url))
        return true;
    // No origin means the location is not a web address with a host, so it is only logged and not
    // offered to the browser.
    if (WebViewLocation::origin(url).isEmpty())
        Debug::warning(this, QStringLiteral("Navigation refused: ") + described(url));
    else if (!mainFrame)
        Debug::warning(this, QStringLiteral("Frame navigation to another origin refused: ") + described(url));
    else if (!handedOut)
        SystemBrowser::open(location);
    return false;
}

// A query that is a mere pair of parameters ("?a=1&b=2") names no address; one
// with a scheme does, and only a web address of it leaves the app.
bool WebViewBridge::handOutsideAddress(const QString& location) const
{
    const QString address = WebViewLocation::outsideAddress(location);
    // For "?a=1&b=2" the extracted address is "a=1", which has no scheme, so nothing is handed
    // out.
    if (address.isEmpty() || QUrl(address).scheme().isEmpty())
        return false;
    // The answer is true even if SystemBrowser refuses the address: the location counts as a mere
    // carrier either way.
    SystemBrowser::open(address);
    return true;
}

// The empty test matters after loadString(), when _homeOrigin is empty too: without it, locations
// with no origin would compare equal to it and be followed.
bool WebViewBridge::staysInside(const QUrl& url) const
{
    const QString origin = WebViewLocation::origin(url);
    return !origin.isEmpty() && (origin == _homeOrigin || _allowedOrigins.contains(origin));
}

// The failure text is read when the timer fires, so a text set in the meantime is the one shown.
void WebViewBridge::onLoadFailed(const QUrl& url, const QString& reason)
{
    Debug::warning(this, QStringLiteral("Page did not load: %1 (%2)").arg(described(url), reason));
    // Not from inside the engine's own notice; the bridge may be gone by the next turn.
    QTimer::singleShot(0, this, [this] { _native->setHtml(failurePage(_failureText)); });
}

void WebViewBridge::onDialogRefused(const QString& kind, const QUrl& origin, const QString& text) const
{
    constexpr qsizetype LONGEST = 200;
    Debug::warning(this, QStringLiteral("Page dialog refused (%1) from %2: %3")
                             .arg(kind, described(origin), text.left(LONGEST)));
}

void WebViewBridge::onAddedToStage()
{
    // Only the first entry counts, so the frame listener is registered at most once.
    if (_entered)
        return;
    _entered = true;
    followPosition();
    if (_visibleFlag)
        attach();
    // Without auto update nothing watches the ancestors; attaching then happens only on entering
    // the stage and through setVisibleFlag().
    if (_autoUpdate)
        _frameListener = Clock::instance().addFrameListener([this] { onFrame(); }, this);
}

void WebViewBridge::onRemovedFromStage()
{
    if (!_autoUpdate || _stayOver)
        return;
    detach();
    // From here on attach() returns early, so a later setVisibleFlag(true) cannot bring the widget
    // back.
    _stayOver = true;
    // The id is set to 0 in the same step, so the destructor does not remove the listener a second
    // time.
    Clock::instance().removeFrameListener(std::exchange(_frameListener, 0));
}

// At the end of every frame: attached exactly while on the stage with every
// ancestor visible and the visible flag set.
void WebViewBridge::onFrame()
{
    // Calling either one every frame is cheap, as both return at once when the state already fits.
    if (isOnStage() && ancestorsVisible() && _visibleFlag)
        attach();
    else
        detach();
}

// Starts at the parent, so the bridge's own item visibility is not looked at. Without a parent the
// answer is true.
bool WebViewBridge::ancestorsVisible() const
{
    for (const QGraphicsItem* item = parentItem(); item; item = item->parentItem()) {
        if (!item->isVisible())
            return false;
    }
    return true;
}

void WebViewBridge::followPosition()
{
    if (!isOnStage())
        return;
    // Mapping to the scene takes in the ancestors' offsets as they are now. Rounding goes to the
    // nearest pixel, so 10.5 becomes 11.
    const QPointF origin = mapToScene(QPointF(0, 0));
    _viewPort.moveTopLeft(QPoint(int(std::lround(origin.x())), int(std::lround(origin.y()))));
    placeNativeView();
}

void WebViewBridge::attach()
{
    QWidget* native = nativeView();
    if (_attached || _stayOver || !isOnStage() || !native)
        return;
    const QList<QGraphicsView*> views = stage()->views();
    // Reparented only when the parent differs, because setParent() hides a widget even if it was
    // showing.
    if (!views.isEmpty() && native->parentWidget() != views.first()->viewport())
        native->setParent(views.first()->viewport());
    _attached = true;
    // Comes after the reparenting, since the geometry is relative to the parent and depends on
    // that view's scale.
    placeNativeView();
    // Without a window (offscreen tools) the page still loads; only nothing shows it.
    if (native->parentWidget())
        native->show();
}

void WebViewBridge::detach()
{
    if (!_attached)
        return;
    _attached = false;
    // The window may already have deleted the widget, so _attached is cleared whether or not there
    // is one to hide.
    if (QWidget* native = nativeView())
        native->hide();
}

void WebViewBridge::placeNativeView()
{
    QWidget* native = nativeView();
    if (!native)
        return;
    QRect rect = _viewPort;
    if (QWidget* parent = native->parentWidget()) {
        // The window may show the stage scaled: the page covers the scaled rectangle.
        if (auto* view = qobject_cast<QGraphicsView*>(parent->parentWidget())) {
            const QPoint topLeft = view->mapFromScene(QPointF(_viewPort.topLeft()));
            // The end corner is built from width and height because QRect's bottomRight() lies one
            // pixel short. At half scale, a rectangle from x 100 with width 400 maps to 50 and 250
            // in an unscrolled view, giving width 200.
            const QPoint end = view->mapFromScene(QPointF(_viewPort.topLeft() + QPoint(_viewPort.width(), _viewPort.height())));
            rect = QRect(topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y()));
        }
    }
    native->setGeometry(rect);
}
