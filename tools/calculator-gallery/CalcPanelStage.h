#pragma once

// The calculator panel on a stage of its own, with its mediator, the real
// pension service and the list model, but without the rest of the app: for
// the gallery and the benchmark. The brand must be loaded, and the device
// store should lie in a scratch data folder (XDG_DATA_HOME).

#include "calculator/CalcSideBarEvent.h"
#include "calculator/CalculatorModel.h"
#include "calculator/OffCanvasLayerView.h"
#include "calculator/OffCanvasLayerViewMediator.h"
#include "calculator/renderer/CalcListRenderer.h"
#include "platform/EventBus.h"
#include "platform/Injector.h"
#include "platform/Stage.h"
#include "services/QuorbService.h"
#include "shell/NavigationEvent.h"

#include <memory>

class CalcPanelStage
{
public:
    CalcPanelStage(QSizeF size, bool smartphone)
    {
        // The panel lays itself out once, on the portrait stage of the start;
        // a landscape stage is the wizard's, turned to later.
        const QSizeF portrait(std::min(size.width(), size.height()), std::max(size.width(), size.height()));
        _stage.setStageSize(smartphone ? portrait : size);
        _root = new DisplayObject; // owned by the stage
        _stage.setRoot(_root);
        _injector.mapSingleton<QuorbService>();
        _injector.mapSingleton<CalculatorModel>();
        const int width = int(std::min(size.width(), size.height()));
        _panel = static_cast<OffCanvasLayerView*>(
            _root->addChild(std::make_unique<OffCanvasLayerView>(smartphone, width)));
        _panel->setVisible(false);
        _mediator.setup(*_panel, _bus, _injector);
        _mediator.onRegister();
        _stage.setStageSize(size);
    }
    ~CalcPanelStage() { _mediator.onRemove(); }

    Stage& stage() { return _stage; }
    OffCanvasLayerView& panel() const { return *_panel; }
    OffCanvasLayerViewMediator& mediator() { return _mediator; }
    QuorbService& service() { return _injector.get<QuorbService>(); }
    CalculatorModel& model() { return _injector.get<CalculatorModel>(); }

    void login(const QString& json, const QString& progress = {}) { service().setup(json, progress); }
    void bus(const Event& event) { _bus.dispatchEvent(event); }
    void open() { bus(NavigationEvent::switchTo(NavigationEvent::TARGET_CALCULATOR_OVERLAY)); }
    void openOverWizard() { bus(NavigationEvent(NavigationEvent::CALC_OVER_WIZARD)); }
    void send(const QString& type) { _panel->dispatchEvent(CalcSideBarEvent(type)); }
    // What the row of the node sends, from that row.
    bool fromRow(const QString& type, const CalcListNode& node)
    {
        for (CalcListRenderer* row : _panel->currentListItems())
            if (row->data() == node) {
                row->dispatchEvent(CalcSideBarEvent(type, true, node));
                return true;
            }
        return false;
    }
    bool tap(const CalcListNode& node) { return fromRow(CalcSideBarEvent::ON_ITEM_RENDERER_CLICK, node); }
    CalcListNode category(int expenseId)
    {
        for (const CalcListNode& node : *model().listOutgoing())
            if (node->expenseId == expenseId)
                return node;
        return nullptr;
    }

private:
    Stage _stage;
    DisplayObject* _root;
    EventBus _bus;
    Injector _injector;
    OffCanvasLayerView* _panel;
    OffCanvasLayerViewMediator _mediator;
};
