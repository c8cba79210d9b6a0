#pragma once

#include "calculator/BaseOffCanvasLayerView.h"
#include "calculator/CalcListDataVO.h"
#include "platform/ListenerScope.h"
#include "shell/IOverlay.h"

#include <QDate>
#include <QPointer>
#include <vector>

class CalcBreadCrumb;
class CalcHeader;
class CalcListRenderer;
class CalcSubNavigation;
class CalcTabBar;
class CalcTotal;
class ScrollableList;

// The calculator panel (overlay id 2): header, income and expenditure tabs,
// one level of the income or expenditure tree as rows with a breadcrumb on
// deeper levels, the surplus-or-gap total and the bottom bar. It holds no
// figures of its own; its mediator feeds it and hears the CalcSideBarEvents
// that its parts send up to it.
class OffCanvasLayerView : public BaseOffCanvasLayerView, public IOverlay
{
    Q_OBJECT

public:
    static constexpr int HEADER_HEIGHT = 210;
    static constexpr int BAND_HEIGHT = 130; // tab bar, total, bottom bar, rows, breadcrumb
    static constexpr int LEFT_GAP = 35;
    static constexpr int RIGHT_GAP = 35;
    static constexpr int TABLET_WIDTH_DP = 768;
    // Width on desktop systems when no window is active.
    static constexpr int DESKTOP_FALLBACK_WIDTH = 750;
    // The main menu's slide time in seconds, which the panel's slides share:
    // 0.3 on tablets, 0 (at once) on phones; its curve is linear.
    static double slideInSpeedSeconds(bool smartphone) { return smartphone ? 0 : 0.3; }

    // Parts on the build's layout unless told otherwise; `panelWidth`: the
    // phone layout's width in pixels (0: the active window's stage width).
    explicit OffCanvasLayerView(bool smartphone = defaultLayout(), int panelWidth = 0);
    ~OffCanvasLayerView() override;
    static bool defaultLayout();
    // The phone layout's width on desktop systems: the active window's stage
    // width, else the first window's (activated), else the fallback.
    static int measuredWidth();

    // The panel's width in pixels on phones, 768 (dp) on tablets: what every part gets.
    int viewWidth() const { return _viewWidth; }
    // Width of the whole panel in pixels (tablet: close button, gap and body).
    qreal panelWidth() const;

    void show(Callback onComplete) override;
    void hide(Callback onComplete) override;
    // Moves the panel to the target ("x" and/or "y") over `ms` (0: at once)
    // along the curve; any slide under way stops first.
    void slideTo(const QVariantMap& target, qint64 ms, const QString& ease, Callback onComplete = {});

    void setDate(const QDate& date);
    void setUserName(const QString& name);
    void setUserInfo(const QString& info);
    void setUserIcon(const QString& drawableName);
    void setTotalIncome(double value);
    void setTotalExpenditure(double value);
    void setTotalValue(double value);
    void setIsFuture(bool future);
    void setEnableSwitchToFutureBtn(bool enabled);
    bool enableSwitchToFutureBtn() const { return _enableSwitchToFutureBtn; }
    void switchSubNavigation(int state);
    void setSelectedTabBarBtn(int index);
    QString mainMenuPosition() const { return _mainMenuPosition; }

    void createListItems(const CalcListPtr& list);
    void addBreadCrumb(const QString& text);
    void removeBreadCrumb();
    void updateBreadCrumbLabel(const QString& text);
    void updateBreadCrumbValue(double value);

    // `pages`: the tour's page count, fixed by the mediator when it opens.
    void openHelpOverlay(bool forFuture, int pages);
    void showHelpPart(int index);
    void showFutureHelpPart(int index);
    void highlightItem(int id, const QString& text) override;

    // --- parts, for the mediator's tests, the gallery and the UI test ------
    CalcHeader* header() const { return _header; }
    CalcTabBar* tabBar() const { return _tabBar; }
    CalcTotal* totalSum() const { return _totalSum; }
    CalcSubNavigation* subNavigation() const { return _subNavigation; }
    CalcBreadCrumb* breadCrumb() const;
    ScrollableList* scrollableList() const { return _scrollableList; }
    DisplayObject* closeButtonHitArea() const { return _closeButtonHitArea; }
    const std::vector<CalcListRenderer*>& currentListItems() const { return _currentListItems; }

protected:
    DisplayObject* getBackground() const override { return _bg; }
    void onInfoOverlayClick() override;
    void onHelpOverlayClick() override;

private:
    void build();
    void layoutOnStage();
    void clearRows();
    std::unique_ptr<CalcListRenderer> makeRow(const CalcListDataVO& node) const;
    void showTourPart(int index, const QString& incomeText, const QString& outgoingText);
    bool isTurned() const;

    int _viewWidth;
    int _panelWidthPx;
    QString _mainMenuPosition;
    DisplayObject* _bg = nullptr;
    DisplayObject* _headerBg = nullptr;
    CalcHeader* _header = nullptr;
    CalcTabBar* _tabBar = nullptr;
    CalcTotal* _totalSum = nullptr;
    CalcSubNavigation* _subNavigation = nullptr;
    ScrollableList* _scrollableList = nullptr;
    DisplayObject* _itemContainer = nullptr;
    std::unique_ptr<DisplayObject> _pendingItemContainer;
    std::vector<CalcListRenderer*> _currentListItems;
    QPointer<CalcBreadCrumb> _breadCrumb;
    DisplayObject* _closeButton = nullptr;
    DisplayObject* _closeButtonHitArea = nullptr;
    bool _enableSwitchToFutureBtn = false;
    bool _isFuture = false;
    bool _laidOut = false;
    ListenerScope _listeners;
};
