/*
 * Arranges the header's background box, logo and button anew for each navigation target and slides
 * the whole bar aside with the main menu. Entering the stage or resizing it leads to resize(),
 * which draws the box, derives the logo's base scale and ends in setView() for the current target.
 * setView() resets what an earlier target changed, applies the new target's row, places the button
 * and last moves the logo out of its way. The button's click opens or closes the menu or leads to
 * the dashboard, depending on _menuOpen and the face it shows.
 */
#include "views/components/HeaderView.h"

#include "platform/PointerEvent.h"
#include "platform/Stage.h"
#include "platform/Tween.h"
#include "shell/Align.h"
#include "shell/DimensionsUtil.h"
#include "shell/NavigationEvent.h"
#include "shell/ShapeUtil.h"
#include "views/components/BurgerMenuButton.h"
#include "views/components/MenuLogo.h"
#include "views/components/menu/MainMenuView.h"

#include <algorithm>
#include <cmath>

using N = NavigationEvent;

namespace {
// Which row of the per-screen table a target falls in.
enum class Row { Dashboard, Subtle, Hidden, Web, Other };

// Targets without a case of their own fall to Other, so a new screen gets the plain header unless
// it is listed here.
Row rowOf(qint64 to)
{
    switch (to) {
    case N::TARGET_DASHBOARD:
        return Row::Dashboard;
    case N::TARGET_OPEN_PDF:
    case N::TARGET_DISCLOSURE_VIEW:
        return Row::Subtle;
    case N::TARGET_CONVERSION_CALCULATOR_OVERLAY:
    case N::TARGET_CALCULATOR_OVERLAY:
    case 0xFFFFFF:
    case N::TARGET_INVALID:
    case N::TARGET_LOGIN:
    case N::TARGET_SET_PASSWORD:
    case N::TARGET_CHANGE_PASSWORD:
    case N::TARGET_PLAYER:
    case N::TARGET_WIZARD:
        return Row::Hidden;
    case N::TARGET_WEBVIEW_WIKI:
    case N::TARGET_WEBVIEW_KONTAKT:
    case N::TARGET_WEBVIEW_LEGAL:
    case N::TARGET_LOCAL_WEBVIEW:
        return Row::Web;
    default:
        return Row::Other;
    }
}
} // namespace

HeaderView::HeaderView(bool smartphone)
    : _smartphone(smartphone),
      _alignLeft(getResource(QStringLiteral("@options/mainMenuAlign")).toString() == Align::LEFT),
      _margin(std::floor(getDimension(QStringLiteral("@dimens/dashboardSpacerSize")))),
      _iconMargin(std::floor(std::floor(getDimension(QStringLiteral("@dimens/headerBarIconMargin"))) *
                             DimensionsUtil::instance().getFactor()))
{
    // Stays hidden until setView() meets a Dashboard or Web target.
    setVisible(false);
    _box = addChild(std::make_unique<DisplayObject>());
    _box->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    _logo = addChild(std::make_unique<MenuLogo>());
    _button = addChild(std::make_unique<BurgerMenuButton>(smartphone));
    _listeners.listen(*_button, PointerEvent::CLICK, [this](const Event&) { onButtonClick(); });
    _listeners.listen(*this, ADDED_TO_STAGE, [this](const Event&) { onAddedToStage(); });
    // Only the stage's listeners are dropped; those on the header itself must survive, or a later
    // entry would go unnoticed.
    _listeners.listen(*this, REMOVED_FROM_STAGE, [this](const Event&) { _stageListeners.clear(); });
}

void HeaderView::onAddedToStage()
{
    setVisible(false);
    const Stage& s = *stage();
    // The slide distance until setMenuTransitionDistance() sets another: on a phone the stage
    // width less a fixed strip, elsewhere a quarter, so 1024 gives 256. Each new entry computes it
    // afresh.
    _distance = _smartphone ? s.stageWidth() - DimensionsUtil::instance().dpToPx(MOBILE_TRANSITION_OFFSET)
                            : s.stageWidth() / 4;
    _logo->setX(0);
    _button->setX(_iconMargin);
    _stageListeners.clear();
    _stageListeners.listen(*stage(), Stage::RESIZE, [this](const Event&) { resize(); });
    resize();
}

void HeaderView::resize()
{
    const Stage& s = *stage();
    // The margin is kept on both sides: a stage of 1024 by 768 with margin 10 gives a box of 1004
    // by 128.
    ShapeUtil::drawRoundRect(*_box, 0, s.stageWidth() - 2 * _margin, s.stageHeight() / 6,
                             getColor(QStringLiteral("@colors/overlayBoxColor")), 1);
    _box->setPos(_margin, _margin);
    _logo->resetDimensions();
    // Dividing by the scale gives the picture's own height. The logo is to fill half the box, so a
    // box of 128 and a picture of 32 give a scale of 2; an empty picture gets 1.
    const qreal pictureHeight = _logo->height() / _logo->scaleY();
    _logoBaseScale = pictureHeight > 0 ? (_box->height() / 2) / pictureHeight : 1;
    _logo->setUniformScale(_logoBaseScale);
    // Has to come last, as it reads the box height and the base scale set above.
    setView(_currentTarget);
}

// The lines before the switch undo the last target's colour, icon, logo scale and height, so each
// row states only its differences. Subtle and Other don't touch the header's visibility: it stays
// shown after the dashboard and hidden after the login.
void HeaderView::setView(qint64 to)
{
    _currentTarget = to;
    _button->setColor(getColor(QStringLiteral("@colors/burgerMenuDefaultColor")));
    _button->showCloseIcon();
    _logo->setUniformScale(_logoBaseScale);
    const qreal boxHeight = _box->height();
    _logo->setY(boxHeight / 2 - _logo->height() / 2 - BURGER_ICON_Y_OFFSET);

    switch (rowOf(to)) {
    case Row::Dashboard:
        setVisible(true);
        _button->showMenuIcon();
        placeLogo(QStringLiteral("@options/logoAlignDashboard"));
        _box->setVisible(getResource(QStringLiteral("@options/headerBackgroundVisibleDashboard")).toBool());
        _button->setColor(getColor(QStringLiteral("@colors/burgerMenuHighliteColor")));
        break;
    case Row::Subtle:
        placeLogo(QStringLiteral("@options/logoAlignDashboard"));
        _box->setVisible(getResource(QStringLiteral("@options/headerBackgroundVisibleDashboard")).toBool());
        _button->setColor(getColor(QStringLiteral("@colors/burgerMenuSubtlColor")));
        break;
    case Row::Hidden:
        setVisible(false);
        break;
    case Row::Web:
        setVisible(true);
        _button->showBackIcon();
        _logo->setUniformScale(_logoBaseScale * getResource(QStringLiteral("@options/logoScaleWebview")).toDouble());
        // The new scale changes the logo's height, so the centring is repeated. placeLogo()
        // follows because it needs the new width.
        _logo->setY(boxHeight / 2 - _logo->height() / 2 - BURGER_ICON_Y_OFFSET);
        placeLogo(QStringLiteral("@options/logoAlignWebview"));
        _box->setVisible(getResource(QStringLiteral("@options/headerBackgroundVisibleWebview")).toBool());
        break;
    case Row::Other:
        placeLogo(QStringLiteral("@options/logoAlignOthers"));
        _box->setVisible(getResource(QStringLiteral("@options/headerBackgroundVisibleOthers")).toBool());
        break;
    }
    // The button goes first, since the check after it compares the logo with the button's final
    // place.
    placeButton();
    keepLogoClearOfButton();
}

// The logo keeps its place unless the button lies over it (the back arrow
// with its label, a narrow window): then it moves just clear of the button,
// toward the box's other end, and shrinks about its middle where even the
// whole room beside the button is too narrow for it.
void HeaderView::keepLogoClearOfButton()
{
    if (!_logo->isVisible())
        return;
    // Both bounds are taken in the header's coordinates, so they can be compared whatever the
    // scale of each part.
    const QRectF button = _button->mapRectToParent(_button->contentBounds());
    const QRectF logo = _logo->mapRectToParent(_logo->contentBounds());
    if (!logo.intersects(button) || logo.width() <= 0)
        return;
    const QRectF box = _box->mapRectToParent(_box->contentBounds());
    // With the button at the left ending at 200, a margin of 10 and a box from 10 to 1010, the
    // room runs from 210 to 1000.
    const qreal roomLeft = _alignLeft ? button.right() + _margin : box.left() + _margin;
    const qreal roomRight = _alignLeft ? box.right() - _margin : button.left() - _margin;
    const qreal room = roomRight - roomLeft;
    // With no room at all the logo is hidden; the next setView() decides on its visibility again
    // through placeLogo().
    if (room <= 0) {
        _logo->setVisible(false);
        return;
    }
    if (logo.width() > room)
        _logo->setUniformScale(_logo->scaleX() * room / logo.width());
    const QRectF fitted = _logo->mapRectToParent(_logo->contentBounds());
    // Keeps the logo's centre where the room allows it. In a room from 210 to 1000, a logo 100
    // wide centred at 230 would start at 180 and is pushed to 210.
    const qreal left = std::clamp(logo.center().x() - fitted.width() / 2, roomLeft, roomRight - fitted.width());
    // Moves by the difference between wanted and present bounds, as scaling has shifted the logo's
    // middle. The vertical centre is restored in the same way.
    _logo->setPos(_logo->x() + left - fitted.left(), _logo->y() + logo.center().y() - fitted.center().y());
}

// Uses the logo's current width, so the scale must be set before. Any value other than left,
// centre or hidden means right. A logo 200 wide, centred on a stage of 1000, starts at 400.
void HeaderView::placeLogo(const QString& alignOption)
{
    const QString align = getResource(alignOption).toString();
    const qreal stageWidth = stage() ? stage()->stageWidth() : 0;
    _logo->setVisible(align != Align::HIDDEN);
    if (align == Align::LEFT)
        _logo->setX(_iconMargin);
    else if (align == Align::CENTER)
        _logo->setX(stageWidth / 2 - _logo->width() / 2);
    else if (align != Align::HIDDEN)
        _logo->setX(stageWidth - _iconMargin - _logo->width());
}

// Computed from scratch each time, so repeated changes never drift.
void HeaderView::placeButton()
{
    const qreal stageWidth = stage() ? stage()->stageWidth() : 0;
    // Counts the margin above the box too: a box of 128 at y = 10 gives 138, and the button is
    // centred on 69 before the offsets.
    const qreal headerHeight = _box->y() + _box->height();
    qreal x = _alignLeft ? _iconMargin : stageWidth - _button->width() - _iconMargin;
    qreal y = headerHeight / 2 - _button->height() / 2 - BURGER_ICON_Y_OFFSET;
    // The phone offsets are pixels of a 326-dpi phone; on screens of other
    // densities they scale with the icon margin, so the button stays inside.
    if (_smartphone) {
        const double f = DimensionsUtil::instance().getFactor();
        x -= MOBILE_OFFSET * 1.5 * f;
        y -= BURGER_ICON_Y_OFFSET * f;
    }
    _button->setPos(x, y);
}

// A running slide is ended first, so that quick opening and closing doesn't leave two tweens
// pulling at the same x. The header is drawn from a cached picture while it moves, and the cache
// is given up at the end.
void HeaderView::slideTo(qreal x)
{
    Tween::killTweensOf(this);
    setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    Tween::to(this, MainMenuView::slideMs(), {{QStringLiteral("x"), x}},
              {.ease = MainMenuView::SLIDE_EASE, .onComplete = [this] { setCacheMode(QGraphicsItem::NoCache); }});
}

// Runs when the menu opens. The bar moves away from the menu's side: with a distance of 256 to 256
// for a menu at the left and to -256 for one at the right.
void HeaderView::transitionToMenuClosedState()
{
    slideTo(_alignLeft ? _distance : -_distance);
    _button->transitionToCloseButton();
    // On a phone the button gets a fixed place in the strip that stays in view;
    // transitionToMenuOpenState() puts it back with placeButton().
    if (_smartphone)
        _button->setX(MOBILE_BURGER_TRANSITION_OFFSET);
    _menuOpen = true;
}

void HeaderView::transitionToMenuOpenState()
{
    slideTo(0);
    _button->showMenuIcon();
    if (_smartphone)
        placeButton();
    _menuOpen = false;
}

void HeaderView::onMenuItemClicked()
{
    transitionToMenuOpenState();
}

void HeaderView::hideMainMenuAsLogout()
{
    setVisible(false);
}

// Takes the same strip off on a phone as onAddedToStage() does. The value is used by the next
// slide; a bar already moved aside stays where it is.
void HeaderView::setMenuTransitionDistance(qreal distance)
{
    _distance = _smartphone ? distance - DimensionsUtil::instance().dpToPx(MOBILE_TRANSITION_OFFSET) : distance;
}

void HeaderView::onButtonClick()
{
    // The open menu is tested first because the button then shows the cross, which with the menu
    // closed leads to the dashboard, as the back arrow does.
    if (_menuOpen) {
        dispatchEvent(N(N::HIDE_MAIN_MENU));
        transitionToMenuOpenState();
    } else if (_button->showsBurger()) {
        dispatchEvent(N(N::SHOW_MAIN_MENU));
        transitionToMenuClosedState();
    } else {
        dispatchEvent(N::switchTo(N::TARGET_DASHBOARD));
    }
}
