#pragma once

#include "shell/SubsystemRegistration.h"

class ApplicationContext;
class Injector;

// The services, controllers and models of which the app holds exactly one
// instance each, created on first request, as the subsystems register them.
// Once the context has initialized, it sends "booting" on the bus, which
// starts the boot sequence.
class InjectorConfig
{
public:
    static void configure(ApplicationContext& context, const SubsystemRegistrations& subsystems);
    static void mapSingletons(Injector& injector, const SubsystemRegistrations& subsystems);
};
