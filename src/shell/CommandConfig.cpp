#include "shell/CommandConfig.h"

void CommandConfig::configure(CommandMap& commandMap, const SubsystemRegistrations& subsystems)
{
    registerPart(subsystems, &SubsystemRegistration::commands, commandMap);
}
