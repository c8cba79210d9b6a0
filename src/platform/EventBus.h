#pragma once

#include "platform/EventDispatcher.h"

// The application-wide event bus shared by commands, mediators, controllers
// and services. The application context owns the one instance and the
// injector hands it out.
class EventBus : public EventDispatcher
{
};
