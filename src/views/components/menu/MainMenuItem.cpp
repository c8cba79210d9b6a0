#include "views/components/menu/MainMenuItem.h"

#include "platform/PointerEvent.h"
#include "shell/NavigationEvent.h"

namespace {
const QString APP_SCHEME = QStringLiteral("app://");
const QString VIDEOS = QStringLiteral("app://videos/");
const QString HTML = QStringLiteral("app://html/");
} // namespace

MainMenuItem::MainMenuItem(const QString& label, const QString& uri, qreal width)
    : PlaceholderView(label), _label(label), _uri(uri)
{
    parseUri();
    setFixedSize(width, ROW_HEIGHT);
    addEventListener(PointerEvent::CLICK,
                     [this](const Event&) { dispatchEvent(NavigationEvent(NavigationEvent::MENU_ITEM_TRIGGER, false)); });
}

void MainMenuItem::parseUri()
{
    if (_uri == QLatin1String("app://start")) {
        _target = NavigationEvent::TARGET_DASHBOARD;
    } else if (_uri.startsWith(VIDEOS)) {
        bool ok = false;
        _videoId = _uri.mid(VIDEOS.size()).toInt(&ok);
        _videoId = ok ? _videoId : NO_VIDEO;
        _target = ok ? NavigationEvent::TARGET_PLAYER : NO_TARGET;
    } else if (_uri == QLatin1String("app://mycalculations")) {
        _target = NavigationEvent::TARGET_OPEN_PDF;
    } else if (_uri.startsWith(HTML)) {
        _htmlFileId = _uri.mid(HTML.size());
        _target = NavigationEvent::TARGET_LOCAL_WEBVIEW;
    } else if (_uri == QLatin1String("app://password/change")) {
        _target = NavigationEvent::TARGET_CHANGE_PASSWORD;
    } else if (_uri == QLatin1String("app://logout")) {
        _target = NavigationEvent::TARGET_LOGOUT;
    } else if (_uri.startsWith(QLatin1String("https://")) || _uri.startsWith(QLatin1String("http://"))) {
        _wikiPath = _uri;
        _target = NavigationEvent::TARGET_WEBVIEW_WIKI;
    }
}

void MainMenuItem::setActive(bool active)
{
    _active = active;
    setDetail(active ? QStringLiteral("active") : QString());
}
