#pragma once

#include "calculator/PlaceholderPanelView.h"

// The calculator panel (overlay id 2): income and expenses of today and at
// the pension start.
class OffCanvasLayerView : public PlaceholderPanelView
{
    Q_OBJECT

public:
    OffCanvasLayerView();

    // The panel shows the pension-start view and offers the switch to it.
    void showFutureView();
    bool futureViewShown() const { return _futureViewShown; }

private:
    bool _futureViewShown = false;
};
