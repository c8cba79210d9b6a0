/*
 * Passes the mediator map to the mediator part of the subsystems' registrations.
 */
#include "shell/MediatorConfig.h"

void MediatorConfig::configure(MediatorMap& mediatorMap, const SubsystemRegistrations& subsystems)
{
    registerPart(subsystems, &SubsystemRegistration::mediators, mediatorMap);
}
