#pragma once

#include "calculator/PlaceholderPanelMediator.h"

// The calculator panel's mediator: besides the common closing rules it opens
// the panel over the wizard on request, turns to the pension-start view when
// the wizard's timelapse begins, and tells the wizard when a panel opened
// over it has closed.
class OffCanvasLayerViewMediator : public PlaceholderPanelMediator
{
public:
    void onRegister() override;

protected:
    QString closedType() const override;

private:
    void openOverWizard();

    bool _overWizard = false;
};
