#pragma once

#include "platform/Mediator.h"

// Fades the dashboard in once the logged-in user's data is ready, with the
// asset download progress while the wizard's files are missing.
class DashboardViewMediator : public Mediator
{
public:
    void onRegister() override;

private:
    void onSetupComplete();
};
