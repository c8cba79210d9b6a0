/*
 * Draws the calculator panel's bottom bar and decides which of its three buttons shows. The owner
 * feeds in whether the future button is enabled and whether the future is on view; each change
 * runs refresh, which works out the visible button afresh. Clicks go the other way: the button's
 * own click is stopped and a bubbling CalcSideBarEvent is sent in its place.
 */
#include "calculator/CalcSubNavigation.h"

#include "calculator/CalcSideBarEvent.h"
#include "platform/PointerEvent.h"
#include "shell/DimensionsUtil.h"
#include "shell/components/UIButton.h"

#include <cmath>

CalcSubNavigation::CalcSubNavigation(int totalW, int totalH, bool smartphone)
    : _scale(DimensionsUtil::instance().getFactor())
{
    // On phones the width is already in pixels and is taken as it is; the height is scaled in both
    // layouts.
    _width = smartphone ? totalW : int(std::trunc(totalW * _scale));
    _height = int(std::trunc(totalH * _scale));
    graphics().beginFill(getColor(QStringLiteral("@colors/calcBottomBarBackColor")));
    graphics().drawRect(0, 0, _width, _height);
    graphics().endFill();
    _switchToExpenditureBtn = makeButton(EXPENDITURE_BTN_W, QStringLiteral("@strings/calcSubNavigationBtnExpenditure"));
    _futureBtn = makeButton(FUTURE_BTN_W, QStringLiteral("@strings/calcSubNavigationBtnFuture"));
    _presentBtn = makeButton(FUTURE_BTN_W, QStringLiteral("@strings/calcSubNavigationBtnPresent"));
    using C = CalcSideBarEvent;
    _listeners.listen(*_futureBtn, PointerEvent::CLICK, [this](const Event& e) {
        e.stopPropagation();
        // The buttons swap at once, but _isFuture changes only through setIsFuture. A refresh
        // before that call shows the button for the old state again.
        _futureBtn->setVisible(false);
        _presentBtn->setVisible(true);
        dispatchEvent(CalcSideBarEvent(C::ON_SUB_NAVIGATION_SWITCH_TO_FUTURE_CLICK, true));
    });
    _listeners.listen(*_presentBtn, PointerEvent::CLICK, [this](const Event& e) {
        e.stopPropagation();
        _presentBtn->setVisible(false);
        _futureBtn->setVisible(true);
        dispatchEvent(CalcSideBarEvent(C::ON_SUB_NAVIGATION_SWITCH_TO_PRESENT_CLICK, true));
    });
    _listeners.listen(*_switchToExpenditureBtn, PointerEvent::CLICK, [this](const Event& e) {
        e.stopPropagation();
        dispatchEvent(CalcSideBarEvent(C::ON_SUB_NAVIGATION_SWITCH_TO_EXPENDITURE_CLICK, true));
    });
    refresh();
}

UIButton* CalcSubNavigation::makeButton(int widthDp, const QString& titleId)
{
    auto button = std::make_unique<UIButton>(
        widthDp, BTN_HEIGHT, int(getDimension(QStringLiteral("@dimens/uiButtonBorderRadius"))),
        getColor(QStringLiteral("@colors/white")), getColor(QStringLiteral("@colors/whiteDownEffect")),
        getColor(QStringLiteral("@colors/whiteDownEffect")), getString(titleId),
        getStyle(QStringLiteral("@styles/uiCalculatorButtonStyle")));
    // Position and bar size are in pixels, the button size in dp, hence the factor: in a bar 900
    // wide at scale 1.5, a 400 dp button takes 600 and starts at x 150.
    button->setPos((_width - widthDp * _scale) / 2, (_height - BTN_HEIGHT * _scale) / 2);
    return static_cast<UIButton*>(addChild(std::move(button)));
}

void CalcSubNavigation::refresh()
{
    // Only with both flags false is the bar the wizard's. With the future on view but not enabled
    // it counts as the pension calculator, and both toggle buttons stay hidden.
    _viewCurrentlyUsedAs =
        !_isFuture && !_enableFutureBtn ? VIEW_USED_AS_WIZARD_OVERLAY : VIEW_USED_AS_RENTENRECHNER_OVERLAY;
    // Hiding all three first lets the early return below leave just one button showing.
    _switchToExpenditureBtn->setVisible(false);
    _futureBtn->setVisible(false);
    _presentBtn->setVisible(false);
    if (_viewCurrentlyUsedAs == VIEW_USED_AS_WIZARD_OVERLAY) {
        _switchToExpenditureBtn->setVisible(true);
        return;
    }
    _futureBtn->setVisible(_enableFutureBtn && !_isFuture);
    _presentBtn->setVisible(_enableFutureBtn && _isFuture);
}

void CalcSubNavigation::setEnableFutureBtn(bool enabled)
{
    _enableFutureBtn = enabled;
    refresh();
}

void CalcSubNavigation::setIsFuture(bool future)
{
    _isFuture = future;
    refresh();
}

void CalcSubNavigation::setViewState(int state)
{
    _viewState = state;
    refresh();
}

QImage CalcSubNavigation::getScreenShot() const
{
    QImage image(_width, _height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it is cleared before drawing.
    image.fill(Qt::transparent);
    drawInto(image);
    return image;
}
