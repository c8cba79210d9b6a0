#include "calculator/conversion/OffCanvasConversionLayerView.h"

#include "shell/NavigationEvent.h"

OffCanvasConversionLayerView::OffCanvasConversionLayerView()
    : PlaceholderPanelView(QStringLiteral("OffCanvasConversionLayerView"),
                           NavigationEvent::TARGET_CONVERSION_CALCULATOR_OVERLAY)
{
}
