/*
 * Lays out a header band with a native web view below it and moves that web view sideways with the
 * main menu. setupDiskView comes first, because the band, the bridge's size and the slide distance
 * all rest on the stage and start size it stores. newBridge then replaces the current bridge, and
 * slideTo and hide act on that one alone, doing nothing when there is none.
 */
#include "webview/WebViewScreen.h"

#include "platform/Stage.h"
#include "platform/Tween.h"
#include "shell/Align.h"
#include "shell/DimensionsUtil.h"
#include "webview/MenuSlide.h"
#include "webview/WebViewBridge.h"
#include "webview/WebViewDisk.h"

#include <cmath>

WebViewScreen::WebViewScreen(bool smartphone) : _smartphone(smartphone) {}

void WebViewScreen::setupDiskView(Stage* stage, const QSizeF& sizes)
{
    WebViewDisk& disk = WebViewDisk::instance();
    disk.setDebugMode(false);
    disk.initialize(stage);
    _stage = stage;
    _startSize = sizes;
    // The larger share gives the shorter slide: at a width of 1000 a smartphone slides 1000 / 1.25
    // = 800 stage pixels, a tablet 1000 / 4 = 250.
    _slideDistance = sizes.width() / (_smartphone ? SMARTPHONE_SLIDE_SHARE : TABLET_SLIDE_SHARE);
    _menuLeft = getResource(QStringLiteral("@options/mainMenuAlign")).toString() == Align::LEFT;

    Graphics& g = graphics();
    g.clear();
    g.beginFill(TOP_BAND_COLOR);
    g.drawRect(0, 0, sizes.width() / factor(), webViewTop() / factor());
    g.endFill();
}

qreal WebViewScreen::factor() const
{
    return DimensionsUtil::instance().getFactor();
}

qreal WebViewScreen::spacer() const
{
    return std::trunc(getDimension(QStringLiteral("@dimens/dashboardSpacerSize")));
}

qreal WebViewScreen::webViewTop() const
{
    const qreal stageHeight = _stage ? _stage->stageHeight() : _startSize.height();
    return stageHeight / 6 + 2 * spacer();
}

WebViewBridge& WebViewScreen::newBridge()
{
    hide();
    const qreal stageHeight = _stage ? _stage->stageHeight() : _startSize.height();
    // The height left below webViewTop: with a start and stage height of 1200 and a spacer of 10,
    // the top is 200 + 20 = 220 and the height 1200 - 200 - 20 = 980.
    const qreal height = std::floor(_startSize.height() - stageHeight / 6 - 2 * spacer());
    auto bridge = std::make_unique<WebViewBridge>(0, 0, _startSize.width(), height);
    bridge->setY(webViewTop() / factor());
    bridge->setFailureText(getString(LOAD_FAILED_TEXT_ID));
    _bridge = addChild(std::move(bridge));
    return *_bridge;
}

void WebViewScreen::hide()
{
    if (!_bridge)
        return;
    Tween::killTweensOf(_bridge);
    // The bridge may be in the middle of its own notices; it goes at the next turn.
    takeChild(std::exchange(_bridge, nullptr)).release()->deleteLater();
}

void WebViewScreen::onMenuOpened()
{
    slideTo(_menuLeft ? _slideDistance : -_slideDistance);
}

void WebViewScreen::onMenuClosed()
{
    slideTo(0);
}

void WebViewScreen::slideTo(qreal stagePixels)
{
    if (!_bridge)
        return;
    // Opening and closing can follow each other quickly; without this the earlier tween would
    // still be pulling x towards its own target.
    Tween::killTweensOf(_bridge);
    Tween::to(_bridge, MenuSlide::durationMs(), {{QStringLiteral("x"), stagePixels / factor()}},
              {.ease = MenuSlide::ease()});
}
