#pragma once

#include "calculator/PlaceholderPanelView.h"

// The deferred-compensation panel (overlay id 1).
class OffCanvasConversionLayerView : public PlaceholderPanelView
{
    Q_OBJECT

public:
    OffCanvasConversionLayerView();
};
