/*
 * Draws a menu row from a label, a click area and at most one arrow, and switches its looks. The
 * text style goes through setState(), which also records the state, while dimming works on the
 * label's alpha alone and leaves the recorded state as it is. Turning a row into a column opener
 * or a back row replaces the arrow and lays the click area anew to match.
 */
#include "views/components/menu/MainMenuItem.h"

#include "platform/TextField.h"
#include "shell/DimensionsUtil.h"
#include "shell/NavigationEvent.h"
#include "shell/TextFieldUtil.h"
#include "shell/components/HitArea.h"
#include "shell/components/TextStyleFormat.h"

#include <QGraphicsItem>

namespace {
const QString ARROW = QStringLiteral("@drawables/iconArrowNoCircle");
}

MainMenuItem::MainMenuItem(int clickID, const QString& wikiLink, int videoLink)
    : clickID(clickID), wikiLink(wikiLink), videoLink(videoLink)
{
    _text = addChild(TextFieldUtil::getDefaultTextField(TEXT_WIDTH));
    _text->setMouseEnabled(false);
    // The menu slides and scrolls as a whole: the text is laid out once.
    _text->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    _clickArea = addChild(std::make_unique<DisplayObject>());
    placeClickArea(QRectF(0, 0, ITEM_WIDTH, ITEM_HEIGHT));
    setState(DEFAULT_STATE);
}

// The rows are dp; at a low density a row of ITEM_HEIGHT dp would be too
// thin to hit with a mouse.
void MainMenuItem::placeClickArea(const QRectF& dpArea)
{
    HitArea::cover(*_clickArea, dpArea, DimensionsUtil::instance().getFactor());
}

void MainMenuItem::setText(const QString& title)
{
    _text->setText(title);
}

QString MainMenuItem::getText() const
{
    return _text->text();
}

// A name other than the tap and active states gets the default style, but state() still returns
// the name that was passed.
void MainMenuItem::setState(const QString& state)
{
    _state = state;
    QString style = QStringLiteral("@styles/mainMenuItemStyle");
    if (state == ON_TAP_STATE)
        style = QStringLiteral("@styles/mainMenuItemStyleOnTap");
    else if (state == ACTIVE_STATE)
        style = QStringLiteral("@styles/mainMenuItemStyleActive");
    TextStyleFormat::apply(*_text, getStyle(style));
}

void MainMenuItem::selectItem()
{
    dispatchEvent(NavigationEvent(NavigationEvent::MENU_ITEM_TRIGGER, true));
    if (!colEntity && !backEntity)
        setState(ACTIVE_STATE);
}

void MainMenuItem::setColumnIndicator(const QString& columnKey, qreal menuWidth)
{
    colEntity = true;
    colId = columnKey;
    setState(DEFAULT_STATE);
    showForwardArrow(menuWidth);
}

// The width comes in pixels and is turned into dp first: with 800 pixels and a factor of 2,
// dpWidth is 400 and the arrow stands at x 270.
void MainMenuItem::showForwardArrow(qreal menuWidth)
{
    const qreal dpWidth = menuWidth / DimensionsUtil::instance().getFactor();
    // MainMenuView::layout() calls this again for each new width; without the removal the arrows
    // would pile up.
    if (_arrow)
        takeChild(_arrow);
    _arrow = addChild(getDrawable(ARROW));
    _arrow->setMouseEnabled(false);
    _arrow->setPos(dpWidth - ARROW_RIGHT_OFFSET, ARROW_LINEHEIGHT_OFFSET);
    // The lower bound of 1 dp keeps the area from becoming empty when the menu has no width yet.
    placeClickArea(QRectF(0, 0, std::max<qreal>(1, dpWidth), ITEM_HEIGHT));
    hasForwardArrow = true;
}

void MainMenuItem::setBackIndicator(const QString& label)
{
    setText(label);
    if (_arrow)
        takeChild(_arrow);
    _arrow = addChild(getDrawable(ARROW));
    _arrow->setMouseEnabled(false);
    // Rotation and position must be set before the bounds are mapped below, because
    // mapRectToParent() takes both into account.
    _arrow->setRotation(180);
    _arrow->setPos(-25, 32);
    // The arrow lies left of the row's area: a press on it leads back too.
    const QRectF arrow = _arrow->mapRectToParent(_arrow->contentBounds());
    placeClickArea(QRectF(0, 0, ITEM_WIDTH, ITEM_HEIGHT) | arrow);
    backEntity = true;
    setState(ON_TAP_STATE);
}

void MainMenuItem::activateItemBySync()
{
    _text->setAlpha(1);
}

void MainMenuItem::deactivateItemBySync()
{
    _text->setAlpha(DIMMED_ALPHA);
}

bool MainMenuItem::dimmedBySync() const
{
    // Read from the alpha itself, so there is no separate flag to keep in step.
    return _text->alpha() < 1;
}
