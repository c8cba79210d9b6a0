#pragma once

#include "calculator/PlaceholderPanelMediator.h"

// The deferred-compensation panel's mediator: the common closing rules, and
// the panel also gives way to the main menu.
class OffCanvasConversionLayerMediator : public PlaceholderPanelMediator
{
public:
    void onRegister() override;
};
