#include "calculator/OffCanvasLayerViewMediator.h"

#include "calculator/OffCanvasLayerView.h"
#include "platform/Stage.h"
#include "shell/NavigationEvent.h"
#include "shell/TimeTravelEvent.h"

void OffCanvasLayerViewMediator::onRegister()
{
    PlaceholderPanelMediator::onRegister();
    addContextListener(TimeTravelEvent::ON_TIME_TRAVEL_START,
                       [this](const Event&) { view<OffCanvasLayerView>().showFutureView(); });
    addContextListener(NavigationEvent::CALC_OVER_WIZARD, [this](const Event&) { openOverWizard(); });
    addContextListener(NavigationEvent::SWITCH_VIEW, [this](const Event& e) {
        if (e.as<NavigationEvent>()->to() == NavigationEvent::TARGET_CALCULATOR_OVERLAY)
            _overWizard = false;
    });
}

void OffCanvasLayerViewMediator::openOverWizard()
{
    _overWizard = true;
    auto& panel = view<OffCanvasLayerView>();
    panel.setPos(panel.stage()->stageWidth(), 0);
    panel.show({});
}

QString OffCanvasLayerViewMediator::closedType() const
{
    return _overWizard ? NavigationEvent::WIZARD_OFFCANVAS_CLOSED : NavigationEvent::OFFCANVAS_CLOSED;
}
