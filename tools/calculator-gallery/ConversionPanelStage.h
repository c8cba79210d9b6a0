#pragma once

// The deferred-compensation panel on a stage of its own, with its mediator,
// the real pension service and the model, but without the rest of the app:
// for the gallery. The brand must be loaded, and the device store should lie
// in a scratch data folder (XDG_DATA_HOME).

#include "calculator/conversion/ConversionModel.h"
#include "calculator/conversion/ConversionSideBarEvent.h"
#include "calculator/conversion/OffCanvasConversionLayerMediator.h"
#include "calculator/conversion/OffCanvasConversionLayerView.h"
#include "platform/EventBus.h"
#include "platform/Injector.h"
#include "platform/Stage.h"
#include "services/QuorbService.h"
#include "shell/NavigationEvent.h"

#include <memory>

class ConversionPanelStage
{
public:
    ConversionPanelStage(QSizeF size, bool smartphone)
    {
        _stage.setStageSize(size);
        _root = new DisplayObject; // owned by the stage
        _stage.setRoot(_root);
        _injector.mapSingleton<QuorbService>();
        _injector.mapSingleton<ConversionModel>();
        _panel = _root->addChild(
            std::make_unique<OffCanvasConversionLayerView>(smartphone, int(std::min(size.width(), size.height()))));
        _panel->setVisible(false);
        _mediator.setup(*_panel, _bus, _injector);
        _mediator.onRegister();
    }
    ~ConversionPanelStage() { _mediator.onRemove(); }

    Stage& stage() { return _stage; }
    OffCanvasConversionLayerView& panel() const { return *_panel; }
    QuorbService& service() { return _injector.get<QuorbService>(); }

    void login(const QString& json) { service().setup(json); }
    void open()
    {
        _panel->setX(_stage.stageWidth()); // where the screen controller places it
        _bus.dispatchEvent(NavigationEvent::switchTo(NavigationEvent::TARGET_CONVERSION_CALCULATOR_OVERLAY));
    }
    void send(const QString& type, QVariantMap values = {})
    {
        _panel->dispatchEvent(ConversionSideBarEvent(type, false, std::move(values)));
    }

private:
    Stage _stage;
    DisplayObject* _root;
    EventBus _bus;
    Injector _injector;
    OffCanvasConversionLayerView* _panel;
    OffCanvasConversionLayerMediator _mediator;
};
