#pragma once

#include <functional>
#include <vector>

class ApplicationContext;
class CommandMap;
class Injector;
class MediatorMap;

// What one subsystem adds to the application context: its entries in the
// command map, the mediator map and the injector, and its screens, sequence
// steps and starts. A part the subsystem does not need stays empty. The app
// hands the registrations over in the order of building.
struct SubsystemRegistration
{
    std::function<void(CommandMap&)> commands;
    std::function<void(MediatorMap&)> mediators;
    std::function<void(Injector&)> singletons;
    std::function<void(ApplicationContext&)> entries;
};

using SubsystemRegistrations = std::vector<SubsystemRegistration>;

// Runs one part of every registration that has it, in the order given.
template <class Target>
void registerPart(const SubsystemRegistrations& subsystems,
                  std::function<void(Target&)> SubsystemRegistration::*part, Target& target)
{
    for (const SubsystemRegistration& subsystem : subsystems) {
        if (subsystem.*part)
            (subsystem.*part)(target);
    }
}
