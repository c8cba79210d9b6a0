#pragma once

#include "shell/SubsystemRegistration.h"

class CommandMap;

// Which command or command sequence runs for which event type, as the
// subsystems register it. The order of the entries is the order in which the
// commands of one event run.
class CommandConfig
{
public:
    // The credentials live on the backend instead of the device: the session
    // sequences run their multi-device twins. Off in this configuration.
    static constexpr bool isMultiDevice = false;

    static void configure(CommandMap& commandMap, const SubsystemRegistrations& subsystems);
};
