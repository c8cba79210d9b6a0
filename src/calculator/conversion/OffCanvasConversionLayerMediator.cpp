#include "calculator/conversion/OffCanvasConversionLayerMediator.h"

#include "shell/NavigationEvent.h"

void OffCanvasConversionLayerMediator::onRegister()
{
    PlaceholderPanelMediator::onRegister();
    addContextListener(NavigationEvent::SHOW_MAIN_MENU, [this](const Event&) { closePanel(); });
}
