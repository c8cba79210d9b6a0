#include "webview/WebViewBridge.h"

#include "platform/Clock.h"
#include "platform/Stage.h"
#include "webview/WebViewDisk.h"

#include <QGraphicsView>
#include <QWebEngineView>
#include <cmath>

WebViewBridge::WebViewBridge(qreal x, qreal y, qreal width, qreal height, bool autoUpdate)
    : _native(new QWebEngineView), _page(new WebViewPage(_native.data())), _autoUpdate(autoUpdate)
{
    _native->setPage(_page);
    setPos(x, y);
    setSize(width, height);
    setMouseEnabled(false);
    connect(this, &QGraphicsObject::xChanged, this, &WebViewBridge::followPosition);
    connect(this, &QGraphicsObject::yChanged, this, &WebViewBridge::followPosition);
    _listeners.listen(*this, ADDED_TO_STAGE, [this](const Event&) { onAddedToStage(); });
    _listeners.listen(*this, REMOVED_FROM_STAGE, [this](const Event&) { onRemovedFromStage(); });
}

WebViewBridge::~WebViewBridge()
{
    if (_frameListener)
        Clock::instance().removeFrameListener(_frameListener);
    delete _native.data();
}

QWebEngineView* WebViewBridge::nativeView() const
{
    return _native.data();
}

void WebViewBridge::setSize(qreal width, qreal height)
{
    _viewPort.setSize(QSize(int(std::floor(width)), int(std::floor(height))));
    placeNativeView();
}

void WebViewBridge::setViewPort(const QRect& rect)
{
    _viewPort = rect;
    placeNativeView();
}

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
    _native->load(QUrl(url));
}

void WebViewBridge::loadString(const QString& text, const QString& mimeType)
{
    if (mimeType == HTML_MIME_TYPE)
        _page->setHtml(WebViewDisk::insertScript(text));
    else
        _page->setContent(text.toUtf8(), mimeType);
}

void WebViewBridge::setBrowserGate(WebViewPage::BrowserGate gate)
{
    _page->setBrowserGate(std::move(gate));
}

void WebViewBridge::onAddedToStage()
{
    if (_entered)
        return;
    _entered = true;
    followPosition();
    if (_visibleFlag)
        attach();
    if (_autoUpdate)
        _frameListener = Clock::instance().addFrameListener([this] { onFrame(); }, this);
}

void WebViewBridge::onRemovedFromStage()
{
    if (!_autoUpdate || _stayOver)
        return;
    detach();
    _stayOver = true;
    Clock::instance().removeFrameListener(std::exchange(_frameListener, 0));
}

// At the end of every frame: attached exactly while on the stage with every
// ancestor visible and the visible flag set.
void WebViewBridge::onFrame()
{
    if (isOnStage() && ancestorsVisible() && _visibleFlag)
        attach();
    else
        detach();
}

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
    const QPointF origin = mapToScene(QPointF(0, 0));
    _viewPort.moveTopLeft(QPoint(int(std::lround(origin.x())), int(std::lround(origin.y()))));
    placeNativeView();
}

void WebViewBridge::attach()
{
    if (_attached || _stayOver || !isOnStage() || !_native)
        return;
    const QList<QGraphicsView*> views = stage()->views();
    if (!views.isEmpty() && _native->parentWidget() != views.first()->viewport())
        _native->setParent(views.first()->viewport());
    _attached = true;
    placeNativeView();
    // Without a window (offscreen tools) the page still loads; only nothing shows it.
    if (_native->parentWidget())
        _native->show();
}

void WebViewBridge::detach()
{
    if (!_attached)
        return;
    _attached = false;
    if (_native)
        _native->hide();
}

void WebViewBridge::placeNativeView()
{
    if (!_native)
        return;
    QRect rect = _viewPort;
    if (QWidget* parent = _native->parentWidget()) {
        if (auto* view = qobject_cast<QGraphicsView*>(parent->parentWidget()))
            rect.moveTopLeft(view->mapFromScene(QPointF(_viewPort.topLeft())));
    }
    _native->setGeometry(rect);
}
