#pragma once

class ApplicationContext;
class Injector;

// The services, controllers and models of which the app holds exactly one
// instance each, created on first request. Once the context has initialized,
// it sends "booting" on the bus, which starts the boot sequence.
class InjectorConfig
{
public:
    static void configure(ApplicationContext& context);
    static void mapSingletons(Injector& injector);
};
