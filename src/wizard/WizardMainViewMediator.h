#pragma once

#include "platform/Mediator.h"

// Passes the wizard's requests on to the bus ("onTimeTravelStart",
// "startCreation"), rebuilds its scene when the stage has turned landscape or
// the wizard is asked for again while shown, and leaves the wizard when it
// ends: within the personal consultation to the deferred-compensation video
// or the video overview, otherwise to the dashboard.
class WizardMainViewMediator : public Mediator
{
public:
    void onRegister() override;

private:
    void onWizardComplete();
};
