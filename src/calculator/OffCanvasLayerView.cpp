#include "calculator/OffCanvasLayerView.h"

#include "shell/NavigationEvent.h"

OffCanvasLayerView::OffCanvasLayerView()
    : PlaceholderPanelView(QStringLiteral("OffCanvasLayerView"), NavigationEvent::TARGET_CALCULATOR_OVERLAY)
{
}

void OffCanvasLayerView::showFutureView()
{
    _futureViewShown = true;
    setDetail(QStringLiteral("pension start"));
}
