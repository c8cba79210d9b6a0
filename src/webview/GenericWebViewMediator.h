#pragma once

#include "platform/Mediator.h"

// Opens the current glossary or web page each time the web view is shown.
class GenericWebViewMediator : public Mediator
{
public:
    void onRegister() override;
};
