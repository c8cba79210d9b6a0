#pragma once

#include "shell/components/DpSprite.h"

#include <QSizeF>

class Stage;
class WebViewBridge;

// What both web-view screens share: a white band behind the header and a
// native web view below it, across the start-up width of the stage down to
// its start-up height. Each show() makes a new bridge (one serves one stay on
// the stage) and drops the one before. While the main menu is open the web
// view itself slides aside, since only a move of the bridge moves the native
// view. Sizes given in stage pixels are divided by the density factor, the
// screen's own scale.
class WebViewScreen : public DpSprite
{
    Q_OBJECT

public:
    static constexpr quint32 TOP_BAND_COLOR = 0xFFFFFF;
    static constexpr qreal TABLET_SLIDE_SHARE = 4;
    static constexpr qreal SMARTPHONE_SLIDE_SHARE = 1.25;
    // Shown in the web view in place of a page that does not load.
    static inline const QString LOAD_FAILED_TEXT_ID = QStringLiteral("@strings/webViewLoadFailedText");

    // `smartphone`: the layout of the build's display, which sets how far
    // the web view slides.
    explicit WebViewScreen(bool smartphone);

    // Once, right after construction, with the stage's width and height:
    // prepares the disk cache and draws the top band.
    void setupDiskView(Stage* stage, const QSizeF& sizes);

    void onMenuOpened();
    void onMenuClosed();
    // Takes the current web view off the screen.
    void hide();

    WebViewBridge* bridge() const { return _bridge; }
    qreal slideDistance() const { return _slideDistance; }
    // Top of the web view in stage pixels: stage height / 6 + 2 spacers.
    qreal webViewTop() const;

protected:
    // A new bridge on the screen, placed and sized, for the caller to load.
    WebViewBridge& newBridge();

private:
    qreal spacer() const;
    qreal factor() const;
    void slideTo(qreal stagePixels);

    bool _smartphone;
    Stage* _stage = nullptr;
    QSizeF _startSize;
    qreal _slideDistance = 0;
    bool _menuLeft = true;
    WebViewBridge* _bridge = nullptr;
};
