#pragma once

#include "shell/SubsystemRegistration.h"

class MediatorMap;

// Which mediator is attached to which view while the view is on the stage,
// as the subsystems register it.
class MediatorConfig
{
public:
    static void configure(MediatorMap& mediatorMap, const SubsystemRegistrations& subsystems);
};
