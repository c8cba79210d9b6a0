#pragma once

#include "platform/Mediator.h"

// Opens the user's saved report with the platform when the screen asks for it.
class OpenPDFViewMediator : public Mediator
{
public:
    void onRegister() override;

private:
    void openReport();
};
