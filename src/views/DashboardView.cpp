#include "views/DashboardView.h"

#include "platform/Tween.h"
#include "shell/NavigationEvent.h"
#include "views/components/dashboard/ScrollableStage.h"

DashboardView::DashboardView(qreal width, qreal height)
    : PlaceholderView(QStringLiteral("DashboardView"), NavigationEvent::TARGET_DASHBOARD)
{
    setFixedSize(width, height);
    setAutoAlpha(0);
    _carousel = addChild(std::make_unique<ScrollableStage>(width));
    _carousel->setPos(0, height / 2 + ScrollableStage::HEIGHT);
}

void DashboardView::fadeIn()
{
    Tween::to(this, FADE_IN_MS, {{QStringLiteral("autoAlpha"), 1.0}});
}

void DashboardView::showAssetProgress(bool show)
{
    _assetProgressShown = show;
    setDetail(show ? QStringLiteral("asset download pending") : QString());
}
