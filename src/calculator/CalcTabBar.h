#pragma once

#include "platform/ListenerScope.h"
#include "shell/components/ResourceSprite.h"

#include <QImage>

class CalcTabBarButton;

// The income and expenditure tabs below the header, each with its monthly
// total. Exactly one is selected; selecting one (by tap or toggledBtn)
// announces it with ON_TOOGLE_BAR_INCOME or ON_TOOGLE_BAR_OUTGOING.
class CalcTabBar : public ResourceSprite
{
    Q_OBJECT

public:
    static constexpr int TOGGLE_INCOME = 0;
    static constexpr int TOGGLE_OUTGOING = 1;

    CalcTabBar(int totalW, int totalH, bool smartphone);

    void setTotalIncome(double value);
    void setTotalExpenditure(double value);
    // 0 income, 1 expenditure; announced even when already selected.
    void setToggledBtn(int index);
    // A picture of tab 0 or 1; null for any other index.
    QImage getScreenShotOfSingleBtn(int btnIndex) const;

    CalcTabBarButton* tab(int index) const;
    int barWidth() const { return _width; }

private:
    void select(int index);

    int _width;
    int _height;
    CalcTabBarButton* _tabBtn1;
    CalcTabBarButton* _tabBtn2;
    ListenerScope _listeners;
};
