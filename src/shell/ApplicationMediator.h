#pragma once

#include "platform/Mediator.h"

// The mediator of the application container; the container needs none of
// the app's services, so it does nothing.
class ApplicationMediator : public Mediator
{
};
