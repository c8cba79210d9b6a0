#pragma once

#include "platform/Mediator.h"

// Joins the wizard's host to the bus: opens the wizard when the stage has
// turned landscape (or the wizard is asked for again while shown), passes
// "calcOverWizard", "startCreation" and "onTimeTravelStart" on, answers
// "creationComplete" and "wizardOffcanvasClosed", and leaves the wizard when
// it ends: within the personal consultation to the deferred-compensation
// video or the video overview, otherwise (and on an early exit) to the
// dashboard; a wizard that could not load ends on the dashboard with an alert.
class WizardMainViewMediator : public Mediator
{
public:
    void onRegister() override;

private:
    void onWizardComplete();
};
