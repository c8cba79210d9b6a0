/*
 * Passes the injector to the subsystems' singleton registrations at once, but leaves "booting" for
 * after the context's initialization, so the mappings are in place before the boot starts.
 */
#include "shell/InjectorConfig.h"

#include "platform/EventBus.h"
#include "shell/ApplicationContext.h"
#include "shell/ApplicationEvent.h"

void InjectorConfig::configure(ApplicationContext& context, const SubsystemRegistrations& subsystems)
{
    mapSingletons(context.injector(), subsystems);
    EventBus& bus = context.bus();
    context.addAfterInitializing([&bus] { bus.dispatchEvent(ApplicationEvent(ApplicationEvent::BOOTING, true)); });
}

void InjectorConfig::mapSingletons(Injector& injector, const SubsystemRegistrations& subsystems)
{
    registerPart(subsystems, &SubsystemRegistration::singletons, injector);
}
