/*
 * Shows the income and expenditure tabs and keeps one of them selected. A tap arrives as a toggle
 * event from a tab, a choice by code through setToggledBtn; both end in select, which sets the two
 * tabs and sends one of two bubbling events. The totals are formatted here and passed to the tabs
 * as text.
 */
#include "calculator/CalcTabBar.h"

#include "calculator/CalcCurrencyFormatter.h"
#include "calculator/CalcSideBarEvent.h"
#include "calculator/CalcTabBarButton.h"
#include "platform/PointerEvent.h"
#include "shell/DimensionsUtil.h"
#include "shell/components/ToggleEvent.h"

#include <cmath>

CalcTabBar::CalcTabBar(int totalW, int totalH, bool smartphone)
{
    const double f = DimensionsUtil::instance().getFactor();
    _width = smartphone ? totalW : int(std::trunc(totalW * f));
    _height = int(std::trunc(totalH * f));
    graphics().beginFill(0xF5F5F5);
    graphics().drawRect(0, 0, _width, _height);
    graphics().endFill();
    const int tabW = _width / 2;
    _tabBtn1 = static_cast<CalcTabBarButton*>(addChild(std::make_unique<CalcTabBarButton>(
        tabW, _height, getDrawable(QStringLiteral("@drawables/iconCalcIncome")),
        getString(QStringLiteral("@strings/calcTabBarIncome")), QString(), QString(),
        getString(QStringLiteral("@strings/calcTabBarNet")))));
    _tabBtn2 = static_cast<CalcTabBarButton*>(addChild(std::make_unique<CalcTabBarButton>(
        tabW, _height, getDrawable(QStringLiteral("@drawables/iconCalcExpenditure")),
        getString(QStringLiteral("@strings/calcTabBarExpenditure")), QString(), QString(), QString())));
    // Half the width without rounding: a bar 601 wide has tabs of 300 pixels, the second at 300.5.
    _tabBtn2->setX(_width / 2.0);
    // Done before the listeners are attached, so building the bar announces nothing.
    _tabBtn1->setToggled(true);
    _listeners.listen(*_tabBtn1, ToggleEvent::TOGGLED, [this](const Event& e) {
        // Only turning on counts. Without this test a tab being turned off would select itself
        // again.
        if (e.as<ToggleEvent>()->toggled())
            select(TOGGLE_INCOME);
    });
    _listeners.listen(*_tabBtn2, ToggleEvent::TOGGLED, [this](const Event& e) {
        if (e.as<ToggleEvent>()->toggled())
            select(TOGGLE_OUTGOING);
    });
}

CalcTabBarButton* CalcTabBar::tab(int index) const
{
    return index == TOGGLE_INCOME ? _tabBtn1 : index == TOGGLE_OUTGOING ? _tabBtn2 : nullptr;
}

// Any index but TOGGLE_INCOME is announced as expenditure, and an index that is neither would
// leave both tabs off, so callers must pass one of the two.
void CalcTabBar::select(int index)
{
    _tabBtn1->setToggled(index == TOGGLE_INCOME);
    _tabBtn2->setToggled(index == TOGGLE_OUTGOING);
    dispatchEvent(CalcSideBarEvent(index == TOGGLE_INCOME ? CalcSideBarEvent::ON_TOOGLE_BAR_INCOME
                                                          : CalcSideBarEvent::ON_TOOGLE_BAR_OUTGOING,
                                   true));
}

void CalcTabBar::setToggledBtn(int index)
{
    // Other indexes are ignored, and the selection stays as it is.
    if (index == TOGGLE_INCOME || index == TOGGLE_OUTGOING)
        select(index);
}

void CalcTabBar::setTotalIncome(double value)
{
    _tabBtn1->setValueText(CalcCurrencyFormatter::numberToEuro(value));
}

void CalcTabBar::setTotalExpenditure(double value)
{
    _tabBtn2->setValueText(CalcCurrencyFormatter::numberToEuro(value));
}

QImage CalcTabBar::getScreenShotOfSingleBtn(int btnIndex) const
{
    const CalcTabBarButton* button = tab(btnIndex);
    return button ? button->screenShot() : QImage();
}
