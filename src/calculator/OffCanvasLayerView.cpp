/*
 * Shows the calculator's slide-in panel: header, tab bar, total and sub-navigation as fixed bands
 * around a scrolling list of rows. The constructor creates the bands, but their places depend on
 * the stage, so layoutOnStage() sets them when the panel is added to one. createListItems() then
 * turns nodes into row renderers, and show() and hide() move the whole panel. Most setters just
 * hand a value to the band concerned, while clicks on the close button and the overlays leave as
 * CalcSideBarEvent.
 */
#include "calculator/OffCanvasLayerView.h"

#include "calculator/CalcHeader.h"
#include "calculator/CalcHelp.h"
#include "calculator/CalcSideBarEvent.h"
#include "calculator/CalcSubNavigation.h"
#include "calculator/CalcTabBar.h"
#include "calculator/CalcTotal.h"
#include "calculator/CalcCurrencyFormatter.h"
#include "calculator/OffCanvasLayerViewMediator.h"
#include "calculator/renderer/CalcAddNewItemRenderer.h"
#include "calculator/renderer/CalcBreadCrumb.h"
#include "calculator/renderer/CalcListBaseWithoutValueLabelItemRenderer.h"
#include "calculator/renderer/CalcListEditChildItemRenderer.h"
#include "calculator/renderer/CalcListInComeItemRenderer.h"
#include "calculator/renderer/CalcSubTotal.h"
#include "platform/PointerEvent.h"
#include "platform/Stage.h"
#include "platform/Tween.h"
#include "shell/DeviceUtil.h"
#include "shell/ShapeUtil.h"
#include "views/components/ScrollableList.h"

#include <QApplication>
#include <QGraphicsView>
#include <QWidget>
#include <cmath>

namespace {

using VO = CalcListDataVO;

const DropShadowFilter TOTAL_SHADOW{.distance = 0, .angle = 90, .color = 0x000000, .alpha = 0.2, .blurX = 45,
                                    .blurY = 45, .strength = 1, .quality = 1};

// Null for a null window, for one that is no graphics view, and for a view whose scene is not a
// Stage.
Stage* stageOf(QWidget* window)
{
    auto* view = qobject_cast<QGraphicsView*>(window);
    return view ? dynamic_cast<Stage*>(view->scene()) : nullptr;
}

} // namespace

bool OffCanvasLayerView::defaultLayout()
{
    return DeviceUtil::hasSmartphoneDisplay();
}

int OffCanvasLayerView::measuredWidth()
{
    // Desktop systems (Linux too): the active window's stage, else the first
    // window, activated; else a fixed width.
    QWidget* window = QApplication::activeWindow();
    // Also entered when no window is active. If no top-level window has a stage either, window
    // stays as it was and the fixed width is returned below.
    if (!stageOf(window)) {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (stageOf(top)) {
                top->activateWindow();
                window = top;
                break;
            }
    }
    // A stage that has no size yet reports no usable width and leads to the fallback as well.
    if (Stage* stage = stageOf(window); stage && stage->stageWidth() > 0)
        return int(stage->stageWidth());
    return DESKTOP_FALLBACK_WIDTH;
}

// A panelWidth of 0 or less means that the width is measured.
OffCanvasLayerView::OffCanvasLayerView(bool smartphone, int panelWidth)
    : BaseOffCanvasLayerView(TABLET_WIDTH_DP, smartphone),
      _panelWidthPx(panelWidth > 0 ? panelWidth : measuredWidth())
{
    _mainMenuPosition = getResource(QStringLiteral("@options/mainMenuAlign")).toString();
    // Pixels on a smartphone, but unscaled units on a tablet, where the layout multiplies them by
    // scale.
    _viewWidth = smartphone ? _panelWidthPx : TABLET_WIDTH_DP;
    build();
    _listeners.listen(*this, ADDED_TO_STAGE, [this](const Event&) { layoutOnStage(); });
}

OffCanvasLayerView::~OffCanvasLayerView() = default;

// Creates the parts in drawing order, later ones on top. The backgrounds are 1 by 1 placeholders
// until layoutOnStage() knows the height of the stage.
void OffCanvasLayerView::build()
{
    double bodyX = 0;
    if (!isSmartphone()) {
        _closeButton = addTabletCloseButton(
            [this] { dispatchEvent(CalcSideBarEvent(CalcSideBarEvent::ON_CLOSE_BTN_CLICK)); });
        _closeButtonHitArea = tabletCloseHitArea();
        // On tablets the body starts to the right of the close button plus a gap: a button 120
        // wide at scale 2 gives 120 + 200 = 320. On smartphones it starts at 0.
        bodyX = _closeButton->width() + 100 * scale;
    }
    _bg = addChild(ShapeUtil::drawRect(1, 1, 0xFFFFFF, 1));
    _bg->setX(bodyX);
    _headerBg = addChild(ShapeUtil::drawRect(1, 1, 0xF5F5F5, 1));
    _headerBg->setX(bodyX);
    const bool phone = isSmartphone();
    _header = static_cast<CalcHeader*>(addChild(std::make_unique<CalcHeader>(_viewWidth, HEADER_HEIGHT, phone)));
    _tabBar = static_cast<CalcTabBar*>(addChild(std::make_unique<CalcTabBar>(_viewWidth, BAND_HEIGHT, phone)));
    _totalSum = static_cast<CalcTotal*>(addChild(std::make_unique<CalcTotal>(_viewWidth, BAND_HEIGHT, phone)));
    _totalSum->setDropShadow(TOTAL_SHADOW);
    _subNavigation =
        static_cast<CalcSubNavigation*>(addChild(std::make_unique<CalcSubNavigation>(_viewWidth, BAND_HEIGHT, phone)));
    _subNavigation->setEnableFutureBtn(false);
    // A press on the bands' buttons goes no further than the band.
    for (DisplayObject* band : {static_cast<DisplayObject*>(_header), static_cast<DisplayObject*>(_tabBar),
                                static_cast<DisplayObject*>(_subNavigation)})
        _listeners.listen(*band, PointerEvent::MOUSE_DOWN, [](const Event& e) { e.stopPropagation(); });
    // Held here until layoutOnStage() passes it to the scrollable list. The raw pointer stays in
    // use afterwards, so rows can be added both before and after the layout.
    _pendingItemContainer = std::make_unique<DisplayObject>();
    _itemContainer = _pendingItemContainer.get();
}

CalcBreadCrumb* OffCanvasLayerView::breadCrumb() const
{
    return _breadCrumb.data();
}

// On tablets the strip with the close button counts too, through the x of the background. The
// slide positions depend on this, as the strip has to leave the stage as well.
qreal OffCanvasLayerView::panelWidth() const
{
    if (isSmartphone())
        return _panelWidthPx;
    return _bg->x() + TABLET_WIDTH_DP * scale;
}

void OffCanvasLayerView::layoutOnStage()
{
    // Runs once only: the item container can be handed over a single time, and being added to a
    // stage again must not build a second list.
    if (_laidOut || !stage())
        return;
    _laidOut = true;
    const Stage& s = *stage();
    const double bodyW = isSmartphone() ? _panelWidthPx : TABLET_WIDTH_DP * scale;
    ShapeUtil::drawRoundRect(*_bg, 0, bodyW, s.stageHeight(), 0xFFFFFF, 1);
    _header->setPos(_bg->x(), DeviceUtil::getNotchOffset(s));
    const double headerBottom = _header->y() + HEADER_HEIGHT * scale;
    ShapeUtil::drawRoundRect(*_headerBg, 0, bodyW, headerBottom, 0xF5F5F5, 1);
    _tabBar->setPos(_bg->x(), headerBottom);
    const double tabBottom = headerBottom + BAND_HEIGHT * scale;
    // The lower two bands are placed from the bottom up, the sub-navigation first and the total
    // directly above it.
    _subNavigation->setPos(_bg->x(), s.stageHeight() - BAND_HEIGHT * scale);
    _totalSum->setPos(_bg->x(), _subNavigation->y() - BAND_HEIGHT * scale);
    // What remains between the tab bar and the total. On a stage 1000 high, with the tab bar
    // ending at 200 and bands of 80, that is 1000 - (200 + 160) = 640.
    const int listHeight = int(s.stageHeight() - (tabBottom + 2 * BAND_HEIGHT * scale));
    auto list = std::make_unique<ScrollableList>(_pendingItemContainer.release(), 0, 0, int(bodyW), listHeight);
    list->setPos(_header->x(), tabBottom);
    // Inserted just below the total in drawing order, so that the total and its shadow lie over
    // the scrolling rows.
    _scrollableList = static_cast<ScrollableList*>(addChildAt(list.release(), getChildIndex(_totalSum)));
    // Parks the panel outside the stage: beyond the left edge when the main menu is on the right,
    // otherwise beyond the right edge.
    setX(_mainMenuPosition == QLatin1String("right") ? -panelWidth() : s.stageWidth());
}

// True for a smartphone whose stage is wider than high; false without a stage or on a tablet.
bool OffCanvasLayerView::isTurned() const
{
    return isSmartphone() && stage() && stage()->stageWidth() > stage()->stageHeight();
}

void OffCanvasLayerView::show(Callback onComplete)
{
    const auto d = qint64(slideInSpeedSeconds(isSmartphone()) * 1000);
    const bool right = _mainMenuPosition == QLatin1String("right");
    const bool turned = isTurned();
    setRotation(turned ? -90 : 0);
    if (turned)
        setPos(0, 0);
    setVisible(true);
    QVariantMap target;
    // The slide takes twice the base time, except with the main menu on the right, where it takes
    // the base time once.
    qint64 ms = 2 * d;
    if (right) {
        target.insert(QStringLiteral("x"), 0.0);
        ms = d;
    } else if (turned) {
        target.insert(QStringLiteral("y"), stage()->stageHeight());
    } else {
        // Aligns the panel with the right edge: a stage 1000 wide and a panel of 600 give x = 400.
        target.insert(QStringLiteral("x"), (stage() ? stage()->stageWidth() : 0) - panelWidth());
    }
    slideTo(target, ms, QStringLiteral("linear"), std::move(onComplete));
}

// Moves the panel to the target properties, with a tween or, if ms is not positive, at once. In
// the second case onComplete is called before this method returns, so callers must not count on a
// delay.
void OffCanvasLayerView::slideTo(const QVariantMap& target, qint64 ms, const QString& ease, Callback onComplete)
{
    // A show() during a running hide(), or the reverse, would otherwise leave two tweens moving
    // the same property.
    Tween::killTweensOf(this);
    if (ms > 0) {
        Tween::to(this, ms, target, Tween::Options::eased(ease, std::move(onComplete)));
        return;
    }
    // The keys of the target are used as property names, here "x" or "y".
    for (auto it = target.begin(); it != target.end(); ++it)
        setProperty(it.key().toLatin1().constData(), it.value());
    if (onComplete)
        onComplete();
}

void OffCanvasLayerView::hide(Callback onComplete)
{
    // The panel disappears immediately; the slide that follows runs unseen, but onComplete still
    // waits for its end.
    setVisible(false);
    const auto d = qint64(slideInSpeedSeconds(isSmartphone()) * 1000);
    QVariantMap target;
    if (_mainMenuPosition == QLatin1String("right"))
        target.insert(QStringLiteral("x"), -panelWidth());
    else if (isTurned())
        target.insert(QStringLiteral("y"), stage()->stageHeight());
    else
        target.insert(QStringLiteral("x"), stage() ? stage()->stageWidth() : x());
    slideTo(target, d, QStringLiteral("linear"), std::move(onComplete));
}

void OffCanvasLayerView::setDate(const QDate& date)
{
    _header->setDate(date);
}

void OffCanvasLayerView::setUserName(const QString& name)
{
    _header->setUserName(name);
}

void OffCanvasLayerView::setUserInfo(const QString& info)
{
    _header->setUserInfo(info);
}

void OffCanvasLayerView::setUserIcon(const QString& drawableName)
{
    _header->setUserIcon(drawableName);
}

void OffCanvasLayerView::setTotalIncome(double value)
{
    _tabBar->setTotalIncome(value);
}

void OffCanvasLayerView::setTotalExpenditure(double value)
{
    _tabBar->setTotalExpenditure(value);
}

void OffCanvasLayerView::setTotalValue(double value)
{
    _totalSum->setTotalValue(value);
}

// Tells the two bands that depend on the mode. Rows already listed stay as they are until
// createListItems() is called, and that asks the mediator for the mode, not this field.
void OffCanvasLayerView::setIsFuture(bool future)
{
    _isFuture = future;
    _subNavigation->setIsFuture(future);
    _totalSum->setIsFuture(future);
}

void OffCanvasLayerView::setEnableSwitchToFutureBtn(bool enabled)
{
    _enableSwitchToFutureBtn = enabled;
    _subNavigation->setEnableFutureBtn(enabled);
}

void OffCanvasLayerView::switchSubNavigation(int state)
{
    _subNavigation->setViewState(state);
}

void OffCanvasLayerView::setSelectedTabBarBtn(int index)
{
    _tabBar->setToggledBtn(index);
}

// --- rows ------------------------------------------------------------------------------

void OffCanvasLayerView::clearRows()
{
    for (CalcListRenderer* row : _currentListItems) {
        // The row may be the one whose tap asked for the new list.
        _itemContainer->removeChild(row);
        row->setVisible(false);
        row->deleteLater();
    }
    // The pointers would dangle once the deferred deletions have run, so the list is emptied now.
    _currentListItems.clear();
}

// Chooses the renderer by the node's type. The result is null for a placeholder, which callers
// must check, and types not named here get the plain base row. The editable total uses that same
// base class with its flag set to true.
std::unique_ptr<CalcListRenderer> OffCanvasLayerView::makeRow(const CalcListDataVO& node) const
{
    const bool phone = isSmartphone();
    switch (node.customRendererType) {
    case VO::CUSTOM_RENDERER_TYPE_INCOME:
        return std::make_unique<CalcListInComeItemRenderer>(_viewWidth, BAND_HEIGHT, phone);
    case VO::CUSTOM_RENDERER_TYPE_TOTAL: return std::make_unique<CalcSubTotal>(_viewWidth, BAND_HEIGHT, phone);
    case VO::CUSTOM_RENDERER_TYPE_TOTAL_EDITABLE:
        return std::make_unique<CalcListBaseItemRenderer>(_viewWidth, BAND_HEIGHT, true, phone);
    case VO::CUSTOM_RENDERER_TYPE_ADD_NEW_ITEM:
        return std::make_unique<CalcAddNewItemRenderer>(_viewWidth, BAND_HEIGHT, phone);
    case VO::CUSTOM_RENDERER_TYPE_BASE_WITHOUT_VALUE_LABEL:
        return std::make_unique<CalcListBaseWithoutValueLabelItemRenderer>(_viewWidth, BAND_HEIGHT, phone);
    case VO::CUSTOM_RENDERER_TYPE_EDITABLE_CHILD_ITEM:
        return std::make_unique<CalcListEditChildItemRenderer>(_viewWidth, BAND_HEIGHT, phone);
    case VO::CUSTOM_RENDERER_TYPE_PLACEHOLDER: return nullptr;
    default: return std::make_unique<CalcListBaseItemRenderer>(_viewWidth, BAND_HEIGHT, false, phone);
    }
}

// Replaces the rows by those of the given list that fit the current mode. A null list changes
// nothing, while an empty one clears the rows.
void OffCanvasLayerView::createListItems(const CalcListPtr& list)
{
    if (!list)
        return;
    clearRows();
    const bool future = OffCanvasLayerViewMediator::isFuture();
    // Whole pixels keep the rows flush with each other: a scaled height of 106.4 becomes 106, and
    // the rows lie at 0, 106, 212.
    const double rowHeight = std::trunc(BAND_HEIGHT * scale);
    // Leaves the first line free for the breadcrumb if it is in the container, so addBreadCrumb()
    // or removeBreadCrumb() has to be called before this method.
    double y = _breadCrumb && _breadCrumb->parentObject() == _itemContainer ? rowHeight : 0;
    for (const CalcListNode& node : *list) {
        if ((node->itemJustVisibleInFuture && !future) || (node->itemJustVisibleInPresent && future))
            continue;
        std::unique_ptr<CalcListRenderer> row = makeRow(*node);
        // A placeholder is passed over before y grows, so it leaves no gap.
        if (!row)
            continue;
        row->setData(node);
        row->setPos(0, y); // right below what the container holds
        y += rowHeight;
        _currentListItems.push_back(static_cast<CalcListRenderer*>(_itemContainer->addChild(std::move(row))));
    }
    // A separate pass, run when all rows have their data, position and place in the container.
    for (CalcListRenderer* row : _currentListItems)
        row->updateSelectedStateGfx();
    // The list is null before the layout. Later, each new set of rows starts at the top.
    if (_scrollableList)
        _scrollableList->setScrollY(0);
}

// Reuses an existing breadcrumb and only changes its text. It goes in as the first child at the
// top; rows already present are not moved down.
void OffCanvasLayerView::addBreadCrumb(const QString& text)
{
    if (!_breadCrumb)
        _breadCrumb = new CalcBreadCrumb(_viewWidth, BAND_HEIGHT, isSmartphone());
    if (_breadCrumb->parentObject() != _itemContainer) {
        _itemContainer->addChildAt(_breadCrumb, 0);
        _breadCrumb->setPos(0, 0);
    }
    _breadCrumb->setBackLabelText(text);
}

void OffCanvasLayerView::removeBreadCrumb()
{
    if (!_breadCrumb)
        return;
    CalcBreadCrumb* crumb = _breadCrumb.data();
    // Cleared before the deferred deletion, so that the update methods and createListItems() treat
    // the breadcrumb as gone at once.
    _breadCrumb = nullptr;
    _itemContainer->removeChild(crumb);
    crumb->setVisible(false);
    crumb->deleteLater();
}

void OffCanvasLayerView::updateBreadCrumbLabel(const QString& text)
{
    if (_breadCrumb)
        _breadCrumb->setBackLabelText(text);
}

void OffCanvasLayerView::updateBreadCrumbValue(double value)
{
    if (_breadCrumb)
        _breadCrumb->setValueLabelText(CalcCurrencyFormatter::numberToEuro(value));
}

// --- help and info ---------------------------------------------------------------------

void OffCanvasLayerView::openHelpOverlay(bool, int pages)
{
    createBluredScreenshot();
    createHelpOverlay(pages, [this] { onHelpOverlayClick(); });
}

// Shared by the tours for today and for the pension start, which differ only in the two resource
// ids passed in. Parts at the top of the panel get their text below, the bar at the bottom gets it
// above. An index beyond 2 shows an empty picture and no text.
void OffCanvasLayerView::showTourPart(int index, const QString& incomeText, const QString& outgoingText)
{
    if (!help())
        return;
    const double tabY = _tabBar->y();
    switch (index) {
    case 0:
        help()->showHelpPart(_tabBar->getScreenShotOfSingleBtn(0), QPointF(0, tabY), getString(incomeText),
                             CalcHelp::TEXT_POSITION_BOTTOM, index);
        return;
    case 1:
        // The second button begins halfway along the bar: at x = 300 for a bar 600 wide.
        help()->showHelpPart(_tabBar->getScreenShotOfSingleBtn(1), QPointF(_tabBar->barWidth() / 2.0, tabY),
                             getString(outgoingText), CalcHelp::TEXT_POSITION_BOTTOM, index);
        return;
    case 2:
        help()->showHelpPart(_subNavigation->getScreenShot(), QPointF(0, _subNavigation->y()),
                             getString(QStringLiteral("@strings/calcHelpNavigation")), CalcHelp::TEXT_POSITION_TOP,
                             index);
        return;
    default: help()->showHelpPart(QImage(), QPointF(), QString(), CalcHelp::TEXT_POSITION_TOP, index);
    }
}

void OffCanvasLayerView::showHelpPart(int index)
{
    if (index == 3) {
        // The last page of the long tour shows the bar with the future button.
        setEnableSwitchToFutureBtn(true);
        if (help())
            help()->showHelpPart(_subNavigation->getScreenShot(), QPointF(0, _subNavigation->y()),
                                 getString(QStringLiteral("@strings/calcHelpNavigation")),
                                 CalcHelp::TEXT_POSITION_TOP, index);
        return;
    }
    showTourPart(index, QStringLiteral("@strings/calcHelpIncome"), QStringLiteral("@strings/calcHelpOutgoing"));
}

void OffCanvasLayerView::showFutureHelpPart(int index)
{
    showTourPart(index, QStringLiteral("@strings/calcHelpIncomeFuture"),
                 QStringLiteral("@strings/calcHelpOutgoingFuture"));
}

// Shows a cut-out of the row with this id, with the text on the side that has more room. The text
// is final here, unlike the resource ids of the tour.
void OffCanvasLayerView::highlightItem(int id, const QString& text)
{
    if (!help())
        return;
    for (CalcListRenderer* row : _currentListItems) {
        if (!row->data() || row->data()->id() != id)
            continue;
        auto* base = dynamic_cast<CalcListBaseItemRenderer*>(row);
        if (!base)
            break;
        // Mapped to the panel's coordinates, so the scroll position is already taken into account.
        const double rowY = row->mapToItem(this, QPointF(0, 0)).y();
        const double panelH = stage() ? stage()->stageHeight() : 0;
        // Compares the space above the row with that below. For a panel 1000 high and a row of 80
        // at y = 700, 700 is more than 1000 - 700 - 80 = 220, so the text goes above; at y = 300
        // it goes below. A tie also means below.
        const int position = rowY > panelH - rowY - base->rowHeight() ? CalcHelp::TEXT_POSITION_TOP
                                                                       : CalcHelp::TEXT_POSITION_BOTTOM;
        help()->showHelpPart(base->getScreenShot(), QPointF(0, rowY), text, position, 0);
        return;
    }
    // Reached when no row has the id or the matching row is not a base renderer; the overlay then
    // shows an empty part.
    help()->showHelpPart(QImage(), QPointF(), QString(), CalcHelp::TEXT_POSITION_TOP, 0);
}

void OffCanvasLayerView::onInfoOverlayClick()
{
    dispatchEvent(CalcSideBarEvent(CalcSideBarEvent::ON_INFO_OVERLAY_CLICK));
}

// Called back by the overlay made in openHelpOverlay(). It only reports the click; turning the
// page or closing is not done here.
void OffCanvasLayerView::onHelpOverlayClick()
{
    dispatchEvent(CalcSideBarEvent(CalcSideBarEvent::ON_HELP_OVERLAY_CLICK));
}
